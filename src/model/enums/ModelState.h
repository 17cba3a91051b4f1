#pragma once

namespace Orvex::Bikes::Model::Enums {

/// The download state of a model's asset bundle.
enum class ModelState { Loaded, NotLoaded, Downloading, CanUpdate };

} // namespace Orvex::Bikes::Model::Enums
