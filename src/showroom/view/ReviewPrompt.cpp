/*
 * Checks the stored launch count, asks the user through a notification, and on a yes runs the
 * store's review flow as a task. The answer comes back through the handler sent with the
 * notification. A failure in the store flow is logged and goes no further.
 */
#include "showroom/view/ReviewPrompt.h"

#include "baselib/logging/DebugLogger.h"
#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/storage/StoredSettings.h"

namespace Orvex::Bikes::View::Mediators {

void ReviewPrompt::OfferIfDue(Facade& aFacade) {
    bool isNumber = false;
    const qlonglong launches = StoredSettings::GetString(StoredSettings::LAUNCH_COUNT).toLongLong(&isNumber);
    // A count of 3 is odd and waits, 4 is due; text that is no number is never due.
    if (!isNumber || launches % 2 != 0 || StoredSettings::HasKey(REQUESTED_KEY))
        return;
    // Stored before the question is sent, so a refusal also counts as asked.
    StoredSettings::SetInt(REQUESTED_KEY, 1);
    aFacade.SendNotification(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION,
                             Core::Model::VO::NotificationRequestVO{
                                 .NotificationType = Core::Model::Enums::NotificationType::AppReview,
                                 .ResponseHandler = Guard([this](bool aIsAccepted) { HandleAnswer(aIsAccepted); })});
}

void ReviewPrompt::HandleAnswer(bool aIsAccepted) {
    if (aIsAccepted)
        _Tasks.Start(RunStoreFlow());
    else
        Vosk::StageLib::Utilities::Logging::DebugLogger::Log("close app review request");
}

Task ReviewPrompt::RunStoreFlow() const {
    int step = 1;
    try {
        const StoreReview::Flow flow = co_await _Store.RequestReviewFlow();
        // An error logged with 1 comes from requesting the flow, one with 2 from launching it.
        ++step;
        co_await _Store.LaunchReviewFlow(flow);
    } catch (const std::exception& error) {
        qCritical("requestFlowOperation error %d: %s", step, error.what());
    }
}

} // namespace Orvex::Bikes::View::Mediators
