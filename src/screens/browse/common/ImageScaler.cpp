/*
 * Compares the proportions of the area with those of the picture and scales the image by the
 * factor that a fitted picture lacks to fill the area. Start and LateUpdate pass zeros to
 * UpdateScale, which then measures the area itself; with AutoResize off, the owner has to call it.
 * SetTargetSize only stores the size, which takes effect at the next UpdateScale.
 */
#include "screens/browse/common/ImageScaler.h"

#include "baselib/ui/UICanvasScaler.h"
#include "platform/device/Screen.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr int FRAMES_BETWEEN_CHECKS = 5;

float OrOne(float aScale) {
    return std::isnan(aScale) ? 1 : aScale;
}

} // namespace

void ImageScaler::SetTargetSize(QSize aPictureSize) {
    TargetWidth = static_cast<float>(aPictureSize.width());
    TargetHeight = static_cast<float>(aPictureSize.height());
}

void ImageScaler::UpdateScale(int aScreenWidth, int aScreenHeight) {
    if (!BackgroundViewImage)
        BackgroundViewImage = GetComponent<ImageElement>();
    if (!BackgroundViewImage || TargetWidth == 0 || TargetHeight == 0)
        return;
    const glm::ivec2 measured(ParentElem ? ParentElem->Size() : Screen::Size());
    const Vector2 area(aScreenWidth != 0 ? aScreenWidth : measured.x, aScreenHeight != 0 ? aScreenHeight : measured.y);
    if (area.x == 0 || area.y == 0)
        return;

    // A 2000 x 1000 area and a square picture give an excess of 2. Turned to 1000 x 2000 the
    // excess is 0.5, and its inverse makes the scale 2 again.
    const float excess = (area.x / area.y) / (TargetWidth / TargetHeight);
    const float cover = excess > 1 || AllowScaleAllRatios ? std::max(excess, 1 / excess)
                                                          : Vosk::StageLib::UI::UICanvasScaler::GetUIScale();
    Vector2 scale = cover * Vector2(UIScaleX, UIScaleY);
    // Dividing by the sides crosswise restores the proportions: a TextureSize of 1024 for a 2048 x
    // 1024 picture gives the factors 1 and 0.5, which is 2:1 again.
    if (TextureSize > 0)
        scale *= TextureSize / Vector2(TargetHeight, TargetWidth);
    BackgroundViewImage->SetLocalScale({OrOne(scale.x), OrOne(scale.y)});
}

void ImageScaler::ResetUpdateScale() {
    _LateUpdateFrameWait = FRAMES_BETWEEN_CHECKS;
}

void ImageScaler::Start() {
    if (AutoResize)
        UpdateScale(0, 0);
}

void ImageScaler::LateUpdate() {
    if (!AutoResize)
        return;
    // Under ForceAlwaysUpdate the count restarts at 5, so every sixth call rescales. Otherwise the
    // sizes are compared on each call once the count has run out.
    if (_LateUpdateFrameWait > 0) {
        --_LateUpdateFrameWait;
    } else if (ForceAlwaysUpdate) {
        UpdateScale(0, 0);
        ResetUpdateScale();
    } else if (std::exchange(_CurrentScreenSize, Screen::Size()) != Screen::Size()) {
        UpdateScale(0, 0);
    }
}

} // namespace Orvex::Bikes::View::Components
