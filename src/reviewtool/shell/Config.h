#pragma once

#include "core/configuration/Config.h"

namespace Orvex::ReviewTool::Configuration {

class Config : public Core::Configuration::Config {
public:
    /// Set at build time; ORVEX_REVIEW_ROOT overrides both.
    static const char* const REVIEW_API_URL;
    static const char* const REVIEW_API_URL_STAGING;

    /// The service root, without a trailing "/".
    static QString GetReviewToolAPIPath();
    /// "v" and the version, with " (STAGING)" when the staging service is in use.
    static QString ReviewToolVersionString();
};

} // namespace Orvex::ReviewTool::Configuration
