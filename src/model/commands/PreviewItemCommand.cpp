/*
 * Tries an accessory out on a copy of the current bike and passes the result on. Without a current
 * bike nothing is sent.
 */
#include "model/commands/PreviewItemCommand.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/rules/AccessoriesModel.h"

namespace Orvex::Bikes::Controller::Commands::Configuration {

using namespace Model::Proxies;

void PreviewItemCommand::Execute(const Notification& aNotification) {
    const auto bike = RetrieveProxy<BikeProxy>()->Bike();
    if (!bike)
        return;
    // The rules get a clone, so the current bike keeps its accessories.
    AccessoriesModel rules(bike->Clone(), *RetrieveProxy<ProductData::ProductDataProxy>());
    rules.TryAddItem(aNotification.Body(Notes::OrvexBikesNotes::PREVIEW_ITEM));
    SendNotification(Notes::OrvexBikesNotes::PREVIEW_BIKE, rules.Bike);
}

} // namespace Orvex::Bikes::Controller::Commands::Configuration
