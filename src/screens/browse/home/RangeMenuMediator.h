#pragma once

#include "screens/browse/common/ViewMediator.h"
#include "screens/browse/home/RangeMenuView.h"

namespace Orvex::Bikes::View::Mediators {

/// The home screen, built anew each time its state is entered.
class RangeMenuMediator : public ViewMediator<Components::RangeMenuView> {
public:
    static constexpr char NAME[] = "RangeMenuMediator";
    /// The address of the picture that the home screen showed last, which the next start reads while it starts.
    static constexpr char LAST_PICTURE_KEY[] = "RangeMenuPicture";

    explicit RangeMenuMediator(Components::RangeMenuView* aMenu) : ViewMediator(NAME, aMenu, "No menu assigned.") {}

    QStringList ListNotificationInterests() const override { return {OrvexBikesNotes::APPLICATION_STATE_CHANGED}; }
    void HandleNotification(const Notification& aNotification) override;

private:
    void BindView() override;
    void PopulateView();
    QString ChooseBackgroundUrl() const;
    void ShowView();
    void HandleButtonClick(const QString& aName);
    void HandleHidden() { _View->Dispose(); }

    /// Ends with each change of state, so that a late picture cannot bring the screen back.
    Lifetime _Visit;
};

} // namespace Orvex::Bikes::View::Mediators
