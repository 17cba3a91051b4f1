/*
 * The requests that Config::GetEndPoint can turn into an address, one value each.
 */
#pragma once

namespace Orvex::Core::Model::Enums {

enum class ApiEndpoint {
    Accessories,
    Bike,
    Categories,
    Ranges,
    Copy,
    Regions,
    Media,
    AccessoryCatalogue,
    OnBoarding,
    Settings,
};

} // namespace Orvex::Core::Model::Enums
