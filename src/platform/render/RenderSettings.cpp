#include "platform/render/RenderSettings.h"

#include <QOpenGLContext>

namespace Orvex {

RenderSettings& RenderSettings::Instance() {
    static RenderSettings settings;
    return settings;
}

bool RenderSettings::IsLowEndDevice() {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    return context && context->isOpenGLES() && context->format().majorVersion() < 3;
}

std::shared_ptr<RenderTexture> RenderSettings::GlobalTexture(const QString& aName) const {
    const auto found = _Textures.find(aName);
    return found == _Textures.end() ? nullptr : found->second.lock();
}

void RenderSettings::SetGlobalTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture) {
    _Textures[aName] = aTexture;
    GlobalTextureChanged(aName);
}

} // namespace Orvex
