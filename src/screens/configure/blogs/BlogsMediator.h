#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/blogs/BlogsView.h"

namespace Orvex::Bikes::View::Mediators {

/// The blogs screen, reached from the home and settings menus. No source of entries exists yet, so it shows its
/// header and close button over an empty grid.
class BlogsMediator : public ViewMediator<Components::BlogsView> {
public:
    static constexpr char NAME[] = "BlogsMediator";

    explicit BlogsMediator(Components::BlogsView* aView) : ViewMediator(NAME, aView, "No BlogsView assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void HandleButtonClick(const QString& aName);
};

} // namespace Orvex::Bikes::View::Mediators
