/*
 * Shows the blogs view in the Blogs state, hides it in any other, and answers its close button by
 * asking for the RangeMenu state.
 */
#include "screens/configure/blogs/BlogsMediator.h"

namespace Orvex::Bikes::View::Mediators {

QStringList BlogsMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::APPLICATION_STATE_CHANGED};
}

void BlogsMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    // BlogsView::Hide returns at once for an inactive view, so changes between other states do
    // nothing.
    if (aNotification.Body(OrvexBikesNotes::APPLICATION_STATE_CHANGED) == ApplicationState::Blogs)
        _View->Show(0.3f, 0);
    else
        _View->Hide(0.3f, 0.4f);
}

void BlogsMediator::BindView() {
    _View->Hide(0, 0);
    TakeClicks(&BlogsMediator::HandleButtonClick);
    RegisterText("APP_MENU_BLOGS", _View->HeaderText, true);
    RegisterText("APP_BLOGS_NO_ITEMS_AVAILABLE", _View->NoItemsText);
}

void BlogsMediator::HandleButtonClick(const QString& aName) {
    if (aName == Components::BlogsView::CLOSE)
        SendNotification(OrvexBikesNotes::SET_APPLICATION_STATE, ApplicationState::RangeMenu);
}

} // namespace Orvex::Bikes::View::Mediators
