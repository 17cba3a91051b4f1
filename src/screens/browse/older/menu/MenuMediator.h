/*
 * Declares the link between the side menu and the rest of the application: notifications come in
 * and move the view, clicks come out of it as links or further notifications.
 */
#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/older/menu/MenuView.h"

namespace Orvex::Bikes::View::Mediators {

/// The side menu, which follows the menu state whatever the screen.
class MenuMediator : public ViewMediator<Components::MenuView> {
public:
    static constexpr char NAME[] = "MenuMediator";

    explicit MenuMediator(Components::MenuView* aMenu) : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    // Chooses the action by the text of the name, so it has to match exactly.
    void HandleButtonClick(const QString& aName);
    void OpenVideoGallery() const;
};

} // namespace Orvex::Bikes::View::Mediators
