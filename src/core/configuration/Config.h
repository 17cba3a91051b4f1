#pragma once

#include <QString>

#include "core/configuration/ApiEndpoint.h"

namespace Orvex::Core::Configuration {

/// Where data comes from and where it is cached. The environment (live, staging or test) is read from the running
/// CoreBehaviour at every call, and is live when there is none.
///
/// The roots are set at build time; ORVEX_API_ROOT and ORVEX_DATA_ROOT override those of every environment. Every
/// root and folder ends in "/", except GetAssetsPath.
class Config {
public:
    static const char* const API_PATH;
    static const char* const DATA_PATH;
    static const char* const API_PATH_STAGING;
    static const char* const DATA_PATH_STAGING;
    static const char* const API_PATH_TEST;
    static const char* const DATA_PATH_TEST;
    /// The file name of every document on the static-data host.
    static constexpr char DATA_FILE_EXTENTION[] = "index.JSON";

    /// Names the data folder on the host, the folder of the packed documents and the bundle store.
    static QString APIVersion();
    static QString APPVersion();
    /// Such as "v1.0.0 / 1(STAGING)".
    static QString APPVersionString();

    /// True in the test environment too.
    static bool IsStaging();

    static QString GetDefaultAPIPath();
    static QString GetDefaultDataPath();
    static QString GetDataPath();
    /// The address of the static-data document in a folder such as "prefabs".
    static QString GetDataDocument(const QString& aFolder);
    static QString GetAssetsPath();
    /// "{id}" and "{variantId}" are left for the caller to fill in. An empty locale counts as "en".
    static QString GetEndPoint(Model::Enums::ApiEndpoint aType, const QString& aLocale = {});

    static QString GetResourcePath();
    static QString GetCachedFilesPath();
    /// Makes the folder when it is missing.
    static QString GetCachedAssetsPath();

protected:
    /// "(TEST)", "(STAGING)" or nothing.
    static QString EnvironmentSuffix();
};

} // namespace Orvex::Core::Configuration
