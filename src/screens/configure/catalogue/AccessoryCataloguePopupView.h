#pragma once

#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterListView.h"
#include "screens/configure/catalogue/filters/AccessoryCatalogueFilterMenuView.h"
#include "screens/configure/catalogue/filters/AccessoryCataloguePriceFilterView.h"

namespace Orvex::Bikes::View::Components {

/// The filters of the catalogue on a sheet that slides up from the bottom. The view-items button shows once the sheet
/// is up; the filter list and the price panel slide in over the menu.
class AccessoryCataloguePopupView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCatalogueFilterMenuView* filterMenu MEMBER FilterMenu)
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCatalogueFilterListView* filterList MEMBER FilterList)
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCataloguePriceFilterView* priceFilter MEMBER PriceFilter)
    Q_PROPERTY(Orvex::Button* viewItemsButton MEMBER ViewItemsButton)
    Q_PROPERTY(Orvex::TextElement* viewItemsText MEMBER ViewItemsText)
    Q_PROPERTY(Orvex::Element* popup MEMBER Popup)

public:
    static constexpr float DURATION = 0.2f;

    AccessoryCatalogueFilterMenuView* FilterMenu = nullptr;
    AccessoryCatalogueFilterListView* FilterList = nullptr;
    AccessoryCataloguePriceFilterView* PriceFilter = nullptr;
    Button* ViewItemsButton = nullptr;
    TextElement* ViewItemsText = nullptr;
    /// The sheet that slides.
    Element* Popup = nullptr;

    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;
    void Dispose();

protected:
    void OnStart() override;
    void OnHideComplete() override;

private:
    void SetVisibleState(bool aIsVisible);
    void SetPopupVisible(bool aIsVisible);
    Task SlidePopup(bool aShow);

    bool _IsVisibleState = false;
    bool _IsAnimating = false;
};

} // namespace Orvex::Bikes::View::Components
