/*
 * Moves the selection through two separate lists: the current variant's features, reached through
 * BikeProxy, and its Tech close-ups, reached through USPFeatureProxy. The commands keep nothing
 * themselves: a step reads the current id from the proxy, finds its place in a fresh list and sets
 * the neighbour.
 */
#include "model/commands/FeatureCommands.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/features/USPFeatureProxy.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {
namespace {

using Model::Proxies::BikeProxy;
using Model::Proxies::USPFeatureProxy;

QStringList FeatureIds(const BikeProxy& aBikes) {
    QStringList ids;
    for (const auto& feature : aBikes.GetFeatures())
        ids.append(feature.Id);
    return ids;
}

void StepCloseUp(const Notifier& aCommand, int aStep) {
    const auto bike = aCommand.RetrieveProxy<BikeProxy>()->Bike();
    if (!bike)
        return;
    auto& closeUps = *aCommand.RetrieveProxy<USPFeatureProxy>();
    QStringList ids;
    for (const auto& closeUp : closeUps.GetFeatures(bike->Variant->ID, Model::Enums::USPFeatureType::Tech))
        ids.append(closeUp->Id);

    const QString current = closeUps.CurrentFeatureId();
    // With nothing selected, either direction starts at the first close-up. A step past an end
    // changes nothing: among three, 2 + 1 gives 3 and 0 - 1 gives -1, both out of range.
    const qsizetype target = current.isEmpty() ? 0 : ids.indexOf(current) + aStep;
    if (target >= 0 && target < ids.size())
        closeUps.SetCurrentFeatureId(ids[target]);
}

} // namespace

void SelectBikeFeatureCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<BikeProxy>()->SetBikeFeature(aNotification.Body(Notes::OrvexBikesNotes::SELECT_BIKE_FEATURE));
}

void SelectNextBikeFeatureCommand::Execute(const Notification&) {
    auto& bikes = *RetrieveProxy<BikeProxy>();
    const QStringList ids = FeatureIds(bikes);
    // An id that is not in the list has index -1, so the step leads to the first feature. At the
    // last one next equals the size and nothing happens.
    const qsizetype next = bikes.BikeFeature().isEmpty() ? 0 : ids.indexOf(bikes.BikeFeature()) + 1;
    if (next < ids.size())
        bikes.SetBikeFeature(ids[next]);
}

void SelectPreviousBikeFeatureCommand::Execute(const Notification&) {
    auto& bikes = *RetrieveProxy<BikeProxy>();
    const QStringList ids = FeatureIds(bikes);
    // Going back from the first feature asks for index -1, for which value returns an empty id, so
    // the selection is cleared.
    if (!ids.isEmpty() && !bikes.BikeFeature().isEmpty())
        bikes.SetBikeFeature(ids.value(ids.indexOf(bikes.BikeFeature()) - 1));
}

void SelectBikeUSPFeatureCommand::Execute(const Notification& aNotification) {
    RetrieveProxy<USPFeatureProxy>()->SetCurrentFeatureId(
        aNotification.Body(Notes::OrvexBikesNotes::SELECT_BIKE_USP_FEATURE));
}

void SelectNextUSPFeatureCommand::Execute(const Notification&) {
    StepCloseUp(*this, 1);
}

void SelectPreviousUSPFeatureCommand::Execute(const Notification&) {
    StepCloseUp(*this, -1);
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
