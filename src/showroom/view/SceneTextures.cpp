/*
 * Fits a scene texture to the screen and keeps a blurred copy with a quarter of its width and
 * height. Blur follows a draw of the scene; while the shader keyword is off it skips the costly
 * part and leaves the stored revision behind. CatchUp notices that gap between draws and tries
 * again.
 */
#include "showroom/view/SceneTextures.h"

#include "platform/device/Screen.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneRevision.h"

namespace Orvex::Bikes::View::Components::Viewcontroller {

namespace {

QSize Scaled(QSize aSize, double aFactor, int aLeast) {
    return QSize(RoundToInt(aSize.width() * aFactor), RoundToInt(aSize.height() * aFactor))
        .expandedTo({aLeast, aLeast});
}

bool Fit(std::shared_ptr<RenderTexture>& aTexture, QSize aSize, const char* aGlobalName) {
    if (aTexture && aTexture->Size() == aSize)
        return false;
    if (aTexture)
        aTexture->Resize(aSize);
    else
        aTexture = std::make_shared<RenderTexture>(aSize);
    RenderSettings::Instance().SetGlobalTexture(aGlobalName, aTexture);
    return true;
}

} // namespace

SceneTextures::SceneTextures() {
    _BlurEffect.Iterations = 4;
    _BlurEffect.Spread = 1;
}

bool SceneTextures::FitScreen() {
    return Fit(_Scene, Scaled({Screen::Width(), Screen::Height()}, 1.5, 1), SCENE);
}

void SceneTextures::Blur() {
    if (!_Scene)
        return;
    // A screen of 1000 by 2000 has a scene texture of 1500 by 3000 and a copy of 375 by 750.
    Fit(_Blurred, Scaled(_Scene->Size(), 0.25, 4), BLURRED_SCENE);
    if (!RenderSettings::Instance().IsKeywordEnabled(BLUR_SHOWN))
        return;
    _BlurEffect.DoBlur(*_Scene, *_Blurred);
    _BlurredRevision = _Scene->Revision();
}

void SceneTextures::CatchUp() {
    if (!_Scene || _Scene->Revision() == _BlurredRevision)
        return;
    // Whether the blur is shown is a render setting, so an unshown one is looked at again when the scene changes.
    const std::pair lookedAt(_Scene->Revision(), SceneRevision::Current());
    // The first call has nothing to compare with and so tries; after that, an unchanged pair of
    // revisions is not tried again.
    if (std::exchange(_CaughtUpAt, lookedAt) != lookedAt)
        Blur();
}

} // namespace Orvex::Bikes::View::Components::Viewcontroller
