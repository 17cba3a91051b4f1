#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// The three ways into the filters: the buttons "BikeModelsButton", "CategoriesButton" and "PriceButton".
class AccessoryCatalogueFilterButtonsView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* bikeModelsText MEMBER BikeModelsText)
    Q_PROPERTY(Orvex::TextElement* categoriesText MEMBER CategoriesText)
    Q_PROPERTY(Orvex::TextElement* priceText MEMBER PriceText)

public:
    TextElement* BikeModelsText = nullptr;
    TextElement* CategoriesText = nullptr;
    TextElement* PriceText = nullptr;

    /// A catalogue without prices offers no price filter.
    void HasPrices(bool aEnable);

protected:
    void OnStart() override;

private:
    bool _HasPrices = true;
};

} // namespace Orvex::Bikes::View::Components
