#include "core/loading/JSONProxy.h"

#include <QDir>

#include "baselib/loading/LoadLog.h"
#include "baselib/loading/Loader.h"
#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/dialogs/ErrorNotificationVO.h"
#include "core/loading/CacheFiles.h"
#include "core/loading/JSONProxyEvent.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "platform/net/Addresses.h"
#include "platform/storage/Files.h"

namespace Orvex::Core::Model::Proxies::Loading {
namespace {

using namespace Vosk::StageLib::Utilities::Loading;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Bikes::Model::VO::ErrorNotificationVO;
using Configuration::Config;
using Controller::Notes::OrvexCoreNotes;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

QString AddressOf(const QString& aFilePath) {
    return aFilePath.contains("http") ? aFilePath : JoinPath(Config::GetDefaultDataPath(), aFilePath);
}

Json ReadStoredCopy(const QString& aFilePath) {
    return ParseJsonObject(ReadFile(JSONProxy::GetCachedPath(aFilePath)).value_or(QByteArray()));
}

/// The packed folder mirrors the host's folder of this API version.
Json ReadPackedCopy(const QString& aFilePath) {
    const QString dataPath = Config::GetDataPath();
    const QString address = AddressOf(aFilePath);
    const QString path = address.startsWith(dataPath) ? address.mid(dataPath.size()) : aFilePath;
    const qsizetype extension = path.indexOf(".json", 0, Qt::CaseInsensitive);
    if (extension < 0)
        return {};
    const QString name = JoinPath(Config::GetResourcePath(), path.left(extension)) + ".JSON";
    return ParseJsonObject(ReadResource(name).value_or(QByteArray()));
}

/// The stored copy of any age, else the packed one, else null.
Json GetCachedJSON(const QString& aFilePath) {
    DebugLogger::Log("GetCachedJSON: " + WithoutQuery(aFilePath));
    Json stored = ReadStoredCopy(aFilePath);
    return stored.is_null() ? ReadPackedCopy(aFilePath) : std::move(stored);
}

} // namespace

void JSONProxy::OnRegister() {
    QDir().mkpath(Config::GetCachedFilesPath());
    _IsStaging = Config::IsStaging();
    if (_IsStaging)
        _CachedFilesExpireTime = 0;
}

Promise<Json> JSONProxy::GetJSON(const QString& aFilePath, bool aCache, const QString& aFileId, bool aForceUpdate) {
    QString url = AddressOf(aFilePath);
    if (_IsStaging || aForceUpdate)
        url = CacheFiles::WithTimeStamp(url);
    qCInfo(LoadLog()).noquote() << "JSONProxy::GetJSON:" << WithoutQuery(url);

    if (CacheFiles::IsFresh(GetCachedPath(aFilePath), _CachedFilesExpireTime)) {
        DebugLogger::Log("GetCachedJSON: " + WithoutQuery(aFilePath));
        if (Json stored = ReadStoredCopy(aFilePath); !stored.is_null())
            return Promise<Json>::Resolved(std::move(stored));
    }

    const Request request{.FilePath = aFilePath, .Url = url, .FileId = aFileId, .Cache = aCache};
    (_LogEvents ? Loader::GetLog(url, aFileId) : Loader::Get(url))
        .Then(Guard([this, request](const QString& aText) { HandleText(request, aText); }))
        .Catch(Guard([this, request](const Failure& aFailure) { HandleFailure(request, aFailure); }));
    return request.Result;
}

void JSONProxy::HandleText(const Request& aRequest, QString aText) const {
    // The service breaks long lines even inside texts, where JSON allows no line break.
    const QByteArray bytes = aText.replace("\r\n ", " ").toUtf8();
    if (NestsTooDeep(bytes))
        throw RequestFailureException("The document nests too deep");
    Json document = ParseJsonObject(bytes);
    if (document.is_null()) {
        LogEvent(aRequest.FileId, "dataError", aText.isEmpty() ? "No content" : aText);
        document = GetCachedJSON(aRequest.FilePath);
    } else if (aRequest.Cache) {
        WriteFile(GetCachedPath(aRequest.FilePath), bytes);
    }
    aRequest.Result.Resolve(std::move(document));
}

void JSONProxy::HandleFailure(const Request& aRequest, const Failure& aFailure) const {
    qCritical().noquote() << "JSONProxy::GetJSON: error loading JSON:" << WithoutQuery(aRequest.Url)
                          << "error:" << aFailure.Message();
    LogEvent(aRequest.FileId, "loaderError", aFailure.Message());
    Json copy = GetCachedJSON(aRequest.FilePath);
    if (copy.is_null())
        return aRequest.Result.Reject(aFailure);
    // The caller is answered even if showing the warning throws.
    RunReporting([&] {
        SendNotification(OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
                         ErrorNotificationVO{.Exception = aFailure, .IsWarning = true});
    });
    aRequest.Result.Resolve(std::move(copy));
}

void JSONProxy::Forget(const QString& aFilePath) {
    QFile::remove(GetCachedPath(aFilePath));
}

void JSONProxy::SetEventLogging(bool aEnabled) {
    _LogEvents = aEnabled;
    if (aEnabled)
        Loader::GetLoaderInstance().OnLog.Add(this, &JSONProxy::LogEvent);
}

void JSONProxy::LogEvent(const QString& aFileId, const QString& aType, const QString& aMessage) const {
    if (!_LogEvents)
        return;
    RunReporting([&] {
        SendNotification(OrvexCoreNotes::JSONPROXY_LOG_EVENT, JSONProxyEvent{aFileId, aType, aMessage});
    });
}

QString JSONProxy::GetCachedPath(const QString& aFilePath) {
    return CacheFiles::PathOf(Config::GetCachedFilesPath(), ConvertToCachedName(aFilePath));
}

QString JSONProxy::ConvertToCachedName(const QString& aUrl) {
    const QString name = CacheFiles::Flatten(aUrl, {QString("/") + Config::DATA_FILE_EXTENTION, "?", "\\"});
    return name.contains(".json", Qt::CaseInsensitive) ? name : name + ".JSON";
}

} // namespace Orvex::Core::Model::Proxies::Loading
