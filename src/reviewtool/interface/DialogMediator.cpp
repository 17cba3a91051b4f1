/*
 * Opens the dialog on a notification and ties camera interaction to it: off before the dialog
 * shows, on again once it starts to hide. The open flag follows the same two moments.
 */
#include "reviewtool/interface/DialogMediator.h"

#include "reviewtool/annotations/AnnotationMediator.h"
#include "reviewtool/shell/ReviewToolNotes.h"

namespace Orvex::ReviewTool::View::Mediators {

using Controller::Notes::ReviewToolNotes;

void DialogMediator::OnRegister() {
    if (!_View)
        return;
    _View->Object()->SetActive(false);
    // The camera stays still while the annotation dialog is still open below.
    _View->Hidden.Add(this, [this] {
        // Cleared before the notification goes out, so that its listeners already see this dialog
        // as closed.
        _IsOpen = false;
        const auto* annotation = GetFacade().RetrieveMediator<AnnotationMediator>();
        if (!annotation || !annotation->IsOpen())
            SendNotification(ReviewToolNotes::SET_CAMERA_INTERACTION, true);
    });
}

QStringList DialogMediator::ListNotificationInterests() const {
    return {ReviewToolNotes::SHOW_DIALOG};
}

void DialogMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    // Filled before it is shown, so that the previous dialog's texts and callbacks are gone by
    // then.
    _View->Fill(aNotification.Body(ReviewToolNotes::SHOW_DIALOG));
    _IsOpen = true;
    SendNotification(ReviewToolNotes::SET_CAMERA_INTERACTION, false);
    _View->Show();
}

} // namespace Orvex::ReviewTool::View::Mediators
