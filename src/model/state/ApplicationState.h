#pragma once

namespace Orvex::Bikes::Model::Enums {

/// The screens of the configurator; exactly one is in force at a time.
enum class ApplicationState {
    AR,
    Configure,
    ConfigureColor,
    ConfigureDetails,
    ConfigureCategoryList,
    CountrySelect,
    Explore,
    ShopList,
    Categories,
    RangeMenu,
    SettingsMenu,
    RangeSelect,
    BikeVideos,
    AccessoriesCatalogue,
    Models,
    OnBoarding,
    Review,
    Blogs,
};

} // namespace Orvex::Bikes::Model::Enums
