#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/panel/ConfigureItem.h"
#include "screens/configure/panel/ConfigureSceneView.h"

#include <optional>

namespace Orvex::Bikes::View::Components {

/// One accessory at length, with the button that adds or removes it.
class ConfigureDetailsView : public Orvex::Bikes::View::Components::ConfigureSceneView {
    Q_OBJECT
    QML_ELEMENT
    /// Its two images are the look for removing and the look for adding, in that order.
    Q_PROPERTY(Orvex::Button* addButton MEMBER _AddButton)
    Q_PROPERTY(Orvex::TextElement* descriptionText MEMBER _DescriptionText)
    Q_PROPERTY(Orvex::TextElement* titleText MEMBER _TitleText)
    Q_PROPERTY(Orvex::TextElement* priceText MEMBER _PriceText)
    Q_PROPERTY(Orvex::Element* line MEMBER _Line)

public:
    ScrollView* GetContent() const override { return nullptr; }
    void Show(float aDuration, float aDelay) override;
    void UpdateData(const ConfigureItem& aItem);
    void HandleAddButtonClick();

protected:
    void Start() override;

private:
    std::optional<ConfigureItem> _Item;
    Button* _AddButton = nullptr;
    TextElement* _DescriptionText = nullptr;
    TextElement* _TitleText = nullptr;
    TextElement* _PriceText = nullptr;
    Element* _Line = nullptr;
};

} // namespace Orvex::Bikes::View::Components
