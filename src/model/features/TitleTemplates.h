#pragma once

namespace Orvex::Bikes::Model::TitleTemplates {

// The names by which records ask the title overlay for one of its layouts.

inline constexpr char LOGO[] = "LogoTemplate";
inline constexpr char FEATURE[] = "FeatureDescriptionTemplate";
inline constexpr char CLOSE_UP[] = "LtRUSPFeatureDescriptionTemplate";
inline constexpr char CONFIGURATION[] = "ConfigurationTitleTemplate";
inline constexpr char CONFIGURATION_COLOUR[] = "ConfigurationColourTitleTemplate";

} // namespace Orvex::Bikes::Model::TitleTemplates
