/*
 * Stores a model's state before telling its listeners, and tells them only when it differs.
 */
#include "model/bike/BikeConfiguration.h"

namespace Orvex::Bikes::Configuration {

void BikeConfiguration::Model::SetState(Bikes::Model::Enums::ModelState aState) {
    if (std::exchange(_State, aState) != aState)
        OnStateChange(*this);
}

} // namespace Orvex::Bikes::Configuration
