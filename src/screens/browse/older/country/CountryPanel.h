#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/older/country/SwipeTransition.h"
#include "screens/browse/picker/ScrollList.h"

namespace Orvex::Bikes::View::Components {

/// The markets on a drum, where a tap on the centred one chooses it. Its object also carries a SwipeTransition.
class CountryPanel : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* selectCountryText MEMBER SelectCountryText)
    Q_PROPERTY(Orvex::Bikes::View::Components::Settings::ScrollList* countryList MEMBER CountryList)

public:
    TextElement* SelectCountryText = nullptr;
    Settings::ScrollList* CountryList = nullptr;

    /// Raised with the market's locale.
    Event<const QString&> CountrySelected;

    /// Stays on the market that was centred, unless that is the default one.
    void SetItems(std::vector<Settings::ListItem> aItems);
    void SetCurrentCountry(const QString& aCountry);

    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void Awake() override;

private:
    SwipeTransition& Swipe() const { return *GetComponent<SwipeTransition>(); }
};

} // namespace Orvex::Bikes::View::Components
