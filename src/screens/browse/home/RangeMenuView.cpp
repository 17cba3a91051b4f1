/*
 * Lays the menu out as one column of full-width rows over a background picture, and fades rows,
 * background and logo together. Populate builds the rows and sizes them, and the resize listener
 * sizes them again for each new screen size. SetImage has to come before Show, which fades in the
 * picture that it set.
 */
#include "screens/browse/home/RangeMenuView.h"

#include "baselib/logging/DebugLogger.h"
#include "screens/browse/common/ImageScaler.h"
#include "screens/browse/common/ScreenMetrics.h"

namespace Orvex::Bikes::View::Components {

namespace {

// The share of the screen's height that the rows take together.
constexpr float MIN_ROWS_SHARE = 0.5f;
constexpr float MAX_ROWS_SHARE = 0.7f;

} // namespace

void RangeMenuView::Populate() {
    if (!_Grid)
        return;
    // The rows are sized by Resize. Left on, the grid would replace those sizes with its own
    // columns in UpdateGrid, which its Show calls each time.
    _Grid->AutoResizeGrid = false;
    IconMenuView::Populate();
    Resize(0, 0);
    if (_Logo)
        _Logo->Hide(0, 0);
}

void RangeMenuView::Dispose() {
    IconMenuView::Dispose();
    // Lets go of the picture while the menu is away; SetImage supplies one again at the next
    // visit.
    if (_Background)
        _Background->SetPicture({});
}

void RangeMenuView::Resize(float aScreenWidth, float aScreenHeight) {
    const auto& rows = _Grid->GetItems();
    if (rows.empty() || rows.front()->PreferredSize.isEmpty())
        return;
    const Vector2 canvas = CanvasSize(aScreenWidth, aScreenHeight);
    const QSizeF preferred = rows.front()->PreferredSize;
    const float fullHeight = canvas.y / static_cast<float>(rows.size());
    // On a 360 x 640 canvas four rows have 160 each. Square cards want 360 and are cut to 112, or
    // 70 percent; cards of 320 x 40 want 45 and are raised to 80, or 50 percent.
    const float wanted =
        std::min<float>(canvas.x * preferred.height() / preferred.width(), RoundToInt(fullHeight * MAX_ROWS_SHARE));
    _Grid->GridGroup->SetCellSize({canvas.x, std::max(fullHeight * MIN_ROWS_SHARE, wanted)});
    _Grid->GridGroup->SetColumns(1);

    if (auto* scaler = _Background ? _Background->GetComponent<ImageScaler>() : nullptr) {
        // From here on the scaler no longer follows the screen by itself: Resize and SetImage tell
        // it when to rescale.
        scaler->AutoResize = false;
        scaler->UpdateScale(0, 0);
    }
}

void RangeMenuView::SetImage(const QImage& aTexture) {
    SetBackgroundLevel(0);
    if (_Background)
        _Background->SetPicture(aTexture);
    auto* scaler = _Background ? _Background->GetComponent<ImageScaler>() : nullptr;
    if (!scaler)
        return Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning(
            "Could not load background: the scene has no picture with a scaler for it");
    // The scale depends on the picture's proportions, so the size goes first. A null picture has a
    // size of 0 x 0, for which UpdateScale leaves the old scale.
    scaler->SetTargetSize(aTexture.size());
    scaler->UpdateScale(0, 0);
}

void RangeMenuView::Show(float aDuration, float aStartDelay) {
    IconMenuView::Show(aDuration, aStartDelay);
    if (aDuration > 0) {
        _Grid->Show(aDuration, aStartDelay);
        FadeBackground(true);
    }
    if (_Logo)
        _Logo->Show(aDuration, aStartDelay);
}

void RangeMenuView::Hide(float aDuration, float aEndDelay) {
    // An inactive grid would ignore Hide and never report its end, so this case, like a hide
    // without a fade, goes to the base class.
    if (aDuration <= 0 || !Object()->IsActiveInHierarchy())
        return IconMenuView::Hide(aDuration, aEndDelay);
    // The fading path does not call the base class's Hide, so it has to clear the flag itself.
    _IsVisible = false;
    _Grid->Hide(aDuration, aEndDelay);
    FadeBackground(false);
    if (_Logo)
        _Logo->Hide(aDuration, aEndDelay);
}

void RangeMenuView::OnEnable() {
    // Start first drops an earlier subscription, so enabling the view repeatedly does not resize
    // it several times per event.
    _ResizeListener.Start([this](Vector2 aSize) { Resize(aSize.x, aSize.y); });
}

} // namespace Orvex::Bikes::View::Components
