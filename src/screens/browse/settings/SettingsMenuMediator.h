/*
 * Joins the settings view to the application state: the mediator listens for state changes alone
 * and disposes of the view's content after hiding.
 */
#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/settings/SettingsMenuView.h"

namespace Orvex::Bikes::View::Mediators {

/// The settings screen, built anew each time its state is entered.
class SettingsMenuMediator : public ViewMediator<Components::SettingsMenuView> {
public:
    static constexpr char NAME[] = "SettingsMenuMediator";

    explicit SettingsMenuMediator(Components::SettingsMenuView* aMenu)
        : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override { return {OrvexBikesNotes::APPLICATION_STATE_CHANGED}; }
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void PopulateView();
    void HandleButtonClick(const QString& aName);
    // Tied to the Hidden event in BindView rather than called straight after Hide, which is given
    // 0.2 seconds when the state is left.
    void HandleHidden() { _View->Dispose(); }
};

} // namespace Orvex::Bikes::View::Mediators
