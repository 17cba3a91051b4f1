/*
 * Declares the view side of the market picker: the texts and the scroll list are set as QML
 * properties, markets go in by locale, and user actions come out as events.
 */
#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/settings/MarketList.h"

namespace Orvex::Bikes::View::Components {

/// The market picker.
class SettingsPanelView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::TextElement* countryTitleText MEMBER CountryTitleText)
    Q_PROPERTY(Orvex::TextElement* settingsText MEMBER SettingsText)
    Q_PROPERTY(Orvex::Bikes::View::Components::Settings::ScrollList* countryList MEMBER _CountryList)

public:
    TextElement* HeaderText = nullptr;
    TextElement* CountryTitleText = nullptr;
    TextElement* SettingsText = nullptr;

    // Raised by the CloseSettings button; the view leaves the hiding to whoever listens.
    Event<> Close;

    /// Raised with the locale of the market that the user has selected.
    Event<const QString&> CountryChanged;

    void SetCountries(std::vector<Settings::ListItem> aItems);
    QString GetCurrentCountry() const;
    // A locale that is not in the list leaves the list as it is.
    void SetCurrentCountry(const QString& aCountry, float aDuration);
    void SetSelectLabel(const QString& aLabel);

    void HandleButtonClick(const QString& aName) override;

protected:
    void Awake() override;

private:
    // Null until the countryList property is set; the calls that need it then do nothing.
    Settings::ScrollList* _CountryList = nullptr;
};

} // namespace Orvex::Bikes::View::Components
