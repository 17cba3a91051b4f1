#pragma once

#include "screens/browse/back/BaseBackButtonMediator.h"

namespace Orvex::Bikes::View::Mediators {

/// The button that opens the side menu or goes back. It leaves showing and hiding to the screen that the button is on.
class MenuButtonMediator : public BaseBackButtonMediator {
public:
    static constexpr char NAME[] = "MenuButtonMediator";

    explicit MenuButtonMediator(Components::MenuButtonView* aButton) : BaseBackButtonMediator(NAME, aButton) {}
};

} // namespace Orvex::Bikes::View::Mediators
