/*
 * Works out the scale factor and the pixels per unit of a root canvas in each update, by separate
 * rules for world and screen canvases. The two setters pass a value on only when it differs from
 * the last one they sent.
 */
#include "baselib/ui/BlendedCanvasScaler.h"

#include "platform/device/Screen.h"

using namespace Orvex;

namespace Vosk::StageLib::UI {

namespace {

/// The geometric mean of the screen's width and height ratios to aResolution.
float ScreenRatio(QSizeF aResolution) {
    // A 1600x600 screen against 800x600 has ratios 2 and 1, which gives about 1.41.
    const Vector2 ratio = Screen::Size() / Vector2(aResolution.width(), aResolution.height());
    return std::sqrt(ratio.x * ratio.y);
}

} // namespace

void BlendedCanvasScaler::OnEnable() {
    _Canvas = GetComponent<UICanvas>();
    Update();
}

void BlendedCanvasScaler::Update() {
    if (!_Canvas || !_Canvas->IsRootCanvas())
        return;
    if (_Canvas->IsWorldSpace())
        HandleWorldCanvas();
    else
        HandleScreenCanvas();
}

void BlendedCanvasScaler::OnDisable() {
    SetScaleFactor(1);
    SetReferencePixelsPerUnit(100);
}

void BlendedCanvasScaler::HandleScreenCanvas() {
    // The test density follows the real screen: at half the test resolution both ways, 326 counts
    // as 163.
    float density = _UseTestSettings ? _TestDPI * ScreenRatio(_TestResolution) : Screen::Dpi();
    // Written this way round so that NaN also takes the fallback.
    if (!(density > 0))
        density = FallbackScreenDPI;
    // With a resolution ratio of 1, a density of 192 against 96 and an amount of 0.5, the factor
    // is 1.5.
    SetScaleFactor(Lerp(ScreenRatio(ReferenceResolution), density / ReferenceDPI, PhysicalScaleAmount));
    SetReferencePixelsPerUnit(ReferencePixelsPerUnit);
}

void BlendedCanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(DynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(ReferencePixelsPerUnit);
}

void BlendedCanvasScaler::SetScaleFactor(float aScaleFactor) {
    // The canvas is tested first, so the remembered value does not change while there is no canvas
    // to receive it.
    if (_Canvas && std::exchange(_PrevScaleFactor, aScaleFactor) != aScaleFactor)
        _Canvas->SetScaleFactor(aScaleFactor);
}

void BlendedCanvasScaler::SetReferencePixelsPerUnit(float aReferencePixelsPerUnit) {
    if (_Canvas && std::exchange(_PrevReferencePixelsPerUnit, aReferencePixelsPerUnit) != aReferencePixelsPerUnit)
        _Canvas->SetReferencePixelsPerUnit(aReferencePixelsPerUnit);
}

} // namespace Vosk::StageLib::UI
