#pragma once

#include "platform/async/TaskRunner.h"
#include "platform/device/StoreReview.h"
#include "platform/mvc/Facade.h"

namespace Orvex::Bikes::View::Mediators {

/// Asks the user to rate the application in its store: once per installation, and only in a launch with an even count.
class ReviewPrompt : public Lifetime {
public:
    static constexpr char REQUESTED_KEY[] = "ReviewRequested";

    void OfferIfDue(Facade& aFacade);

private:
    void HandleAnswer(bool aIsAccepted);
    Task RunStoreFlow() const;

    StoreReview _Store;
    TaskRunner _Tasks;
};

} // namespace Orvex::Bikes::View::Mediators
