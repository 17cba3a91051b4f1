/*
 * Checks how Config builds endpoint addresses from the roots in the environment, and how the
 * newest CoreBehaviour decides between the live, staging and test feeds.
 */
#include "tests/core/HostedTest.h"

namespace Orvex::Testing {
namespace {

using Core::Model::Enums::ApiEndpoint;
using Configuration = HostedTest;

TEST_F(Configuration, EndpointsCarryTheLocaleAndTheStatusWhereTheServiceWantsThem) {
    const QString api = _Host.ApiRoot();
    const QString data = _Host.DataRoot() + "Data/1/";
    const std::pair<ApiEndpoint, QString> endpoints[] = {
        {ApiEndpoint::Accessories, api + "de/bikes/{id}/{variantId}/accessories?status=appLive"},
        {ApiEndpoint::Categories, api + "de/bikes?status=appLive"},
        {ApiEndpoint::Regions, api + "regions?status=appLive"},
        {ApiEndpoint::AccessoryCatalogue, api + "de/accessories"},
        {ApiEndpoint::Settings, data + "sunset/index.JSON"}};
    for (const auto& [endpoint, url] : endpoints)
        EXPECT_EQ(Config::GetEndPoint(endpoint, "de"), url);
    // Without a locale the address falls back to "en".
    EXPECT_EQ(Config::GetEndPoint(ApiEndpoint::Copy), api + "en/app-content");
}

TEST_F(Configuration, TheNewestBehaviourChoosesTheEnvironmentAndTestWins) {
    EXPECT_TRUE(Config::APPVersionString().endsWith(" / 1"));

    qputenv("ORVEX_STAGING_FEEDS", "1");
    // The variable is removed straight after construction, so the behaviour must have read it
    // while it was built. It also takes over from the fixture's own behaviour, which has no such
    // flag set.
    Core::CoreBehaviour newest;
    qunsetenv("ORVEX_STAGING_FEEDS");
    EXPECT_TRUE(Config::APPVersionString().endsWith(" / 1(STAGING)"));

    // Both flags are on now, and test goes before staging. Addresses still carry the staging
    // status.
    newest.ForceTestFeeds = true;
    EXPECT_TRUE(Config::APPVersionString().endsWith(" / 1(TEST)"));
    EXPECT_TRUE(Config::GetEndPoint(ApiEndpoint::Bike).endsWith("en/bikes/{id}?status=appStaging"));
}

} // namespace
} // namespace Orvex::Testing
