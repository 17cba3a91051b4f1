#pragma once

#include "platform/storage/Json.h"

namespace Orvex::Sample {

/// The pose of each feature's camera for each model.
Json FeatureCamerasDocument();
/// The technology close-ups, with their poses and the texts of every market.
Json ExhibitsDocument();
/// Views all round the bike, each named by its yaw.
Json CameraPresetsDocument();

} // namespace Orvex::Sample
