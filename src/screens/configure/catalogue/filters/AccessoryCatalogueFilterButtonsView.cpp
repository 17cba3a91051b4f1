/*
 * Remembers whether the price button is enabled and applies it at once and again in OnStart, so a
 * value given before the start still counts.
 */
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterButtonsView.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char PRICE_BUTTON[] = "PriceButton";

} // namespace

void AccessoryCatalogueFilterButtonsView::HasPrices(bool aEnable) {
    _HasPrices = aEnable;
    SetButtonState(aEnable, PRICE_BUTTON);
}

void AccessoryCatalogueFilterButtonsView::OnStart() {
    BaseButtonBehavior::OnStart();
    SetButtonState(_HasPrices, PRICE_BUTTON);
}

} // namespace Orvex::Bikes::View::Components
