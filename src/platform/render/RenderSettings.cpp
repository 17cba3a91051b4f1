/*
 * Holds one set of settings for the whole process. Changes of quality, shader detail and keywords
 * go through SceneRevision, whereas a published texture is announced by the GlobalTextureChanged
 * event.
 */
#include "platform/render/RenderSettings.h"

#include <QOpenGLContext>

#include "platform/scene/SceneRevision.h"

namespace Orvex {

RenderSettings& RenderSettings::Instance() {
    static RenderSettings settings;
    return settings;
}

bool RenderSettings::IsLowEndDevice() {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    // Without a shared context the answer is false, as it is on desktop OpenGL.
    return context && context->isOpenGLES() && context->format().majorVersion() < 3;
}

void RenderSettings::SetQualityLevel(int aLevel) {
    // Out-of-range levels are clamped: 5 becomes 1 and -1 becomes 0.
    SceneRevision::Set(_QualityLevel, std::clamp(aLevel, 0, HIGHEST_QUALITY));
}

void RenderSettings::SetMaximumShaderLod(int aLod) {
    SceneRevision::Set(_MaximumShaderLod, aLod);
}

void RenderSettings::EnableKeyword(const QString& aKeyword) {
    // Only a keyword that was not yet on counts as a change.
    if (_Keywords.insert(aKeyword).second)
        SceneRevision::Advance();
}

void RenderSettings::DisableKeyword(const QString& aKeyword) {
    if (_Keywords.erase(aKeyword) > 0)
        SceneRevision::Advance();
}

std::shared_ptr<RenderTexture> RenderSettings::GlobalTexture(const QString& aName) const {
    const auto found = _Textures.find(aName);
    return found == _Textures.end() ? nullptr : found->second.lock();
}

void RenderSettings::SetGlobalTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture) {
    // Stored before the event is raised, so that a listener asking for the name gets the new
    // texture.
    _Textures[aName] = aTexture;
    GlobalTextureChanged(aName);
}

} // namespace Orvex
