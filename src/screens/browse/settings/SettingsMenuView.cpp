/*
 * Adds the grid and the background fade to the icon menu's own showing and hiding, and updates the
 * grid on a resize.
 */
#include "screens/browse/settings/SettingsMenuView.h"

namespace Orvex::Bikes::View::Components {

namespace {

// Comes on top of the start delay: Show(0.3, 0) starts the grid at 0.3.
constexpr float GRID_DELAY = 0.3f;

} // namespace

void SettingsMenuView::Show(float aDuration, float aStartDelay) {
    IconMenuView::Show(aDuration, aStartDelay);
    if (aDuration > 0) {
        _Grid->Show(aDuration, aStartDelay + GRID_DELAY);
        FadeBackground(true);
    }
}

void SettingsMenuView::Hide(float aDuration, float aEndDelay) {
    // A hide without duration, or of an inactive object, skips both fades.
    if (aDuration > 0 && Object()->IsActiveInHierarchy()) {
        _Grid->Hide(aDuration, aEndDelay);
        FadeBackground(false);
    }
    IconMenuView::Hide(aDuration, aEndDelay);
}

void SettingsMenuView::OnEnable() {
    _ResizeListener.Start([this](Vector2) { _Grid->UpdateGrid(); });
}

} // namespace Orvex::Bikes::View::Components
