#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/colours/ColorItemVO.h"

#include <QQmlComponent>

#include <map>

namespace Orvex::Bikes::View::Components::Configuration {

/// The bar of swatches. It holds those of every variant of the model, and shows those of one.
class ColorSelectorView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    /// The caption, which has a fade of its own.
    Q_PROPERTY(Orvex::TextElement* selectText MEMBER _SelectText)
    /// A button with the children "Image" and "SelectedImage", the mark, which fades.
    Q_PROPERTY(QQmlComponent* swatchTemplate MEMBER _Template)
    Q_PROPERTY(QQuickItem* colorBar MEMBER _ColorBar)

public:
    /// Raised with the colour's id.
    Event<const QString&> ColorSelected;

    TextElement* SelectText() const { return _SelectText; }
    static QString GetButtonName(const QString& aVariantId, const QString& aColorName);

    void Show(float aDuration, float aStartDelay) override;
    void SetAllColours(const std::vector<ColorItemVO>& aItems);
    void DestroyItems();

    /// Shows the variant's swatches whose colours are keys of aPrices, all unmarked. The prices are not written out.
    void SetVariantColours(const std::map<QString, QString>& aPrices, const QString& aVariant);
    void SetActiveColour(const QString& aVariantId, const QString& aActiveColorId, bool aDoAnimate);

private:
    /// The ids are kept beside the button, since its name cannot be taken apart when they hold the separator.
    struct Swatch {
        QString Variant;
        QString ColorID;
        Button* TheButton;
        BaseFadeTransitionBehavior* Mark;
    };

    void HandleColorSelected(const QString& aColorID);

    TextElement* _SelectText = nullptr;
    QQmlComponent* _Template = nullptr;
    QQuickItem* _ColorBar = nullptr;
    std::vector<Swatch> _Items;
};

} // namespace Orvex::Bikes::View::Components::Configuration
