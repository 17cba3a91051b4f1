#pragma once

#include "model/bike/BikeConfiguration.h"

namespace Orvex::Bikes::View::Components {

using ModelList = std::vector<std::shared_ptr<Configuration::BikeConfiguration::Model>>;

/// The models of one category, in the order of aModels. A bike index counts within this list.
inline ModelList ModelsOf(Enums::BikeCategory aCategory, ModelList aModels) {
    std::erase_if(aModels, [aCategory](const auto& aModel) { return aModel->category != aCategory; });
    return aModels;
}

inline QString NameOf(Enums::BikeCategory aCategory) {
    static constexpr std::array NAMES{"None", "SuperSport", "Adventure", "Street", "Scooters", "Touring"};
    return NAMES.at(static_cast<size_t>(aCategory));
}

} // namespace Orvex::Bikes::View::Components
