#pragma once

#include "model/bike/BikeConfiguration.h"
#include "platform/mvc/Notifier.h"

namespace Orvex::Bikes::View::Mediators {

/// Brings 3D models onto the device and removes them for the mediator that owns it, with the notifications, analytics
/// and error dialog that go with that. The events name a model by its id.
class ModelDownloader : private Lifetime {
public:
    using ModelEntry = Configuration::BikeConfiguration::Model;

    explicit ModelDownloader(const Notifier& aOwner) : _Owner(aOwner) {}

    Event<const ModelEntry&, float> Progressed;
    Event<const QString&> Completed;
    Event<const QString&> Failed;

    /// The user has answered the error dialog with Retry.
    Event<const QString&> RetryRequested;

    /// Does nothing for a model that is up to date or already on its way.
    void Start(const std::shared_ptr<ModelEntry>& aModel);
    void Remove(const ModelEntry& aModel) const;
    void OfferRetry(const QString& aBikeId, const Failure& aFailure);

private:
    struct Download {
        std::shared_ptr<ModelEntry> Model;
        double StartTime = 0;
        float Progress = 0;
    };

    void HandleComplete(const Download& aDownload);
    void HandleFailure(ModelEntry& aModel, const Failure& aFailure);

    const Notifier& _Owner;
};

} // namespace Orvex::Bikes::View::Mediators
