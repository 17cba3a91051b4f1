/*
 * Builds the addresses from which data is fetched and the folders in which it is cached.
 * ByEnvironment picks the value for the running environment, and Root applies an override and ends
 * the result in a slash, so that the functions above them can append to it directly. API requests
 * hang below the API root, while static documents and bundles hang below the data root, in folders
 * named by APIVersion.
 */
#include "core/configuration/Config.h"

#include <QCoreApplication>
#include <QDir>

#include "baselib/logging/DebugLogger.h"
#include "core/CoreBehaviour.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Orvex::Core::Configuration {
namespace {

using Model::Enums::ApiEndpoint;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

// The test flag wins: with both flags set, aTest is returned.
template <class T>
T ByEnvironment(T aLive, T aStaging, T aTest) {
    const CoreBehaviour* application = CoreBehaviour::Instance();
    if (application && application->ForceTestFeeds)
        return aTest;
    return application && application->ForceStagingFeeds ? aStaging : aLive;
}

// A variable that is set but empty counts as not set.
QString Root(const char* aOverride, const char* aBuiltIn) {
    const QString root = qEnvironmentVariable(aOverride);
    return JoinPath(root.isEmpty() ? aBuiltIn : root, {});
}

// In the live environment, Bike with the locale "en" gives the API root followed by
// "en/bikes/{id}?status=appLive". Regions stand outside the locales, and the static documents
// ignore both locale and status.
QString EndPoint(ApiEndpoint aType, const QString& aLocale) {
    const QString api = Config::GetDefaultAPIPath();
    const QString market = api + aLocale;
    const QString status = Config::IsStaging() ? "?status=appStaging" : "?status=appLive";
    switch (aType) {
    case ApiEndpoint::Accessories:
        return market + "/bikes/{id}/{variantId}/accessories" + status;
    case ApiEndpoint::Bike:
        return market + "/bikes/{id}" + status;
    case ApiEndpoint::Categories:
        return market + "/bikes" + status;
    case ApiEndpoint::Ranges:
        return Config::GetDataDocument("ranges");
    case ApiEndpoint::Copy:
        return market + "/app-content";
    case ApiEndpoint::Regions:
        return api + "regions" + status;
    case ApiEndpoint::Media:
        return Config::GetDataDocument("media");
    case ApiEndpoint::AccessoryCatalogue:
        return market + "/accessories";
    case ApiEndpoint::OnBoarding:
        return Config::GetDataDocument("onboarding");
    case ApiEndpoint::Settings:
        return Config::GetDataDocument("sunset");
    }
    return {};
}

} // namespace

const char* const Config::API_PATH = ORVEX_API_PATH;
const char* const Config::DATA_PATH = ORVEX_DATA_PATH;
const char* const Config::API_PATH_STAGING = ORVEX_API_PATH;
const char* const Config::DATA_PATH_STAGING = ORVEX_DATA_PATH_STAGING;
const char* const Config::API_PATH_TEST = ORVEX_API_PATH;
const char* const Config::DATA_PATH_TEST = ORVEX_DATA_PATH_TEST;

// Read once and kept for the life of the process, so the resource must be readable by the first
// call. White space round the text is trimmed, as the version becomes part of paths.
QString Config::APIVersion() {
    static const QString VERSION = QString::fromUtf8(ReadResource("project").value()).trimmed();
    return VERSION;
}

QString Config::APPVersion() {
    return ORVEX_APP_VERSION;
}

QString Config::APPVersionString() {
    return "v" + APPVersion() + " / " + APIVersion() + EnvironmentSuffix();
}

QString Config::EnvironmentSuffix() {
    return ByEnvironment("", "(STAGING)", "(TEST)");
}

bool Config::IsStaging() {
    return ByEnvironment(false, true, true);
}

QString Config::GetDefaultAPIPath() {
    return Root("ORVEX_API_ROOT", ByEnvironment(API_PATH, API_PATH_STAGING, API_PATH_TEST));
}

QString Config::GetDefaultDataPath() {
    return Root("ORVEX_DATA_ROOT", ByEnvironment(DATA_PATH, DATA_PATH_STAGING, DATA_PATH_TEST));
}

QString Config::GetDataPath() {
    return GetDefaultDataPath() + GetResourcePath();
}

// With version "1", the folder "ranges" gives the data root followed by
// "Data/1/ranges/index.JSON".
QString Config::GetDataDocument(const QString& aFolder) {
    return GetDataPath() + aFolder + '/' + DATA_FILE_EXTENTION;
}

QString Config::GetAssetsPath() {
    return GetDefaultDataPath() + "Assets/" + APIVersion();
}

QString Config::GetEndPoint(ApiEndpoint aType, const QString& aLocale) {
    // Encoded, since a slash or question mark in the locale would otherwise change the path.
    const QString url = EndPoint(aType, aLocale.isEmpty() ? "en" : QUrl::toPercentEncoding(aLocale));
    DebugLogger::LogWarning("GetEndPoint: " + url);
    return url;
}

QString Config::GetResourcePath() {
    return "Data/" + APIVersion() + '/';
}

QString Config::GetCachedFilesPath() {
    return Folders::PersistentData() + "/cache/";
}

QString Config::GetCachedAssetsPath() {
    const QString path = Folders::PersistentData() + "/assetbundles/" + APIVersion() + '/';
    QDir().mkpath(path);
    return path;
}

} // namespace Orvex::Core::Configuration
