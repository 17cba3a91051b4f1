/*
 * Gives a sliding page its header, back button and price bar, and a way to close it at once.
 */
#pragma once

#include "platform/ui/Button.h"
#include "screens/configure/catalogue/SlidingPanel.h"
#include "screens/configure/catalogue/filters/PriceDragBar.h"

namespace Orvex::Bikes::View::Components {

/// The page of the filter popup with the price bar.
class AccessoryCataloguePriceFilterView : public Orvex::Bikes::View::Components::SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(Orvex::Bikes::View::Components::PriceDragBar* dragBar MEMBER DragBar)

public:
    TextElement* HeaderText = nullptr;
    Button* BackButton = nullptr;
    PriceDragBar* DragBar = nullptr;

    // Switches the page off directly instead of sliding it out; the flag is cleared by hand to
    // keep it in step with the inactive object.
    void Dispose() {
        _IsVisible = false;
        Object()->SetActive(false);
    }
};

} // namespace Orvex::Bikes::View::Components
