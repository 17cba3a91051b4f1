#pragma once

#include "screens/browse/common/ResizeListener.h"
#include "screens/configure/catalogue/AccessoryCatalogueDetailsView.h"
#include "screens/configure/catalogue/AccessoryCataloguePopupView.h"

namespace Orvex::Bikes::View::Components {

/// The accessory catalogue: a grid of cards, the filter popup and the details of the card last tapped. It holds the
/// filters; its mediator fills it.
///
/// A card's template has the image "Thumb/Icon", the texts "Title", "Title/SubTitle" and "Price", the button
/// "Disclaimer" with a text, and a button on the card itself.
class AccessoryCatalogueView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER GridView)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::TextElement* categoryText MEMBER CategoryText)
    Q_PROPERTY(Orvex::TextElement* noItemsText MEMBER NoItemsText)
    Q_PROPERTY(Orvex::Button* filterButton MEMBER FilterButton)
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCataloguePopupView* popup MEMBER Popup)
    Q_PROPERTY(Orvex::Bikes::View::Components::AccessoryCatalogueDetailsView* details MEMBER Details)

public:
    std::vector<AccessoryItem> MenuItems;
    Components::GridView* GridView = nullptr;
    TextElement* HeaderText = nullptr;
    TextElement* CategoryText = nullptr;
    TextElement* NoItemsText = nullptr;
    Button* FilterButton = nullptr;
    Button* BackButton = nullptr;
    AccessoryCataloguePopupView* Popup = nullptr;
    AccessoryCatalogueDetailsView* Details = nullptr;

    Event<const QString& /*aPartNumber*/> OnPartSelect;
    Event<> OnOpenFilter;
    Event<> OnDisclaimerClick;

    /// The filters. A price bound of 0 is open.
    Vector2 PriceRange{0, 0};
    QStringList BikeModels;
    QStringList Categories;

    /// Makes a card for each of MenuItems.
    void Populate(bool aAnimate);
    /// Before the label: the number of all matches, of which at most a page is shown.
    void SetItemCount(int aCount, const QString& aLabel);

    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

    void HandleButtonClick(const QString& aName) override;

protected:
    void OnStart() override;
    void OnHideComplete() override;
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }

private:
    GridViewItem* CreateCard(AccessoryItem& aItem);
    void OnPartClicked(const QString& aName);
    void Dispose();

    ResizeListener _ResizeListener;
};

} // namespace Orvex::Bikes::View::Components
