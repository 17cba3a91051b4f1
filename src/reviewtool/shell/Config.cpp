/*
 * Picks the root address of the review service and builds the version label, with staging decided
 * by a flag on the core behaviour.
 */
#include "reviewtool/shell/Config.h"

#include "core/CoreBehaviour.h"

namespace Orvex::ReviewTool::Configuration {

const char* const Config::REVIEW_API_URL = ORVEX_REVIEW_API_URL;
const char* const Config::REVIEW_API_URL_STAGING = ORVEX_REVIEW_API_URL_STAGING;

namespace {

bool IsStagingService() {
    const auto* behaviour = Core::CoreBehaviour::Instance();
    // Without a behaviour instance, staging counts as off.
    return behaviour && behaviour->ForceStagingFeeds;
}

} // namespace

QString Config::GetReviewToolAPIPath() {
    QString root = qEnvironmentVariable("ORVEX_REVIEW_ROOT");
    // An empty variable counts as unset.
    if (root.isEmpty())
        root = IsStagingService() ? REVIEW_API_URL_STAGING : REVIEW_API_URL;
    // Cuts repeated slashes too: "root//" becomes "root".
    while (root.endsWith('/'))
        root.chop(1);
    return root;
}

QString Config::ReviewToolVersionString() {
    return "v" + APPVersion() + (IsStagingService() ? " (STAGING)" : "");
}

} // namespace Orvex::ReviewTool::Configuration
