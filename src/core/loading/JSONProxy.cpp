/*
 * Loads JSON documents from the device, the host or the application's resources. Load serves a
 * fresh stored copy at once; otherwise the answer goes to HandleText or HandleFailure, and both
 * turn to TakeCopy when the host's document cannot be used. Every document passes through TryRead
 * before it is served, so a caller's reader sees stored, fetched and packed documents alike.
 * Copies are found by the path that the caller gave, never by the address that was requested.
 */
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
    // AddressOf makes the path absolute so that full addresses and relative paths meet the same
    // test. Below the data path, "a/b.json?x=1" loses its query with the extension and is looked
    // up as "a/b.JSON" in the resources.
    const QString address = AddressOf(aFilePath);
    const QString path = address.startsWith(dataPath) ? address.mid(dataPath.size()) : aFilePath;
    const qsizetype extension = path.indexOf(".json", 0, Qt::CaseInsensitive);
    if (extension < 0)
        return {};
    const QString name = JoinPath(Config::GetResourcePath(), path.left(extension)) + ".JSON";
    return ParseJsonObject(ReadResource(name).value_or(QByteArray()));
}

/// What is wrong with the document for this reader, if anything.
std::optional<Failure> TryRead(const JSONProxy::Reading& aReading, const Json& aDocument) {
    // This comes before the reader, which can therefore count on an object. It also turns away the
    // null that stands for a missing copy.
    if (!aDocument.is_object())
        return Failure("The document is no JSON object");
    if (!aReading.Read)
        return std::nullopt;
    // Whatever the reader throws becomes a value here, so that callers can go on to the next copy.
    try {
        aReading.Read(aDocument);
        return std::nullopt;
    } catch (...) {
        return Failure::Current();
    }
}

/// The stored copy of any age, else the packed one, that the reader takes.
std::optional<Json> TakeCopy(const JSONProxy::Reading& aReading, const QString& aFilePath) {
    DebugLogger::Log("GetCachedJSON: " + WithoutQuery(aFilePath));
    // Both copies are read before the first is tried. A missing one is passed over without a
    // warning; one that the reader refuses is logged, and the next is tried.
    for (Json copy : {ReadStoredCopy(aFilePath), ReadPackedCopy(aFilePath)}) {
        if (copy.is_null())
            continue;
        const std::optional<Failure> failure = TryRead(aReading, copy);
        if (!failure)
            return copy;
        qWarning().noquote() << "The copy of" << WithoutQuery(aFilePath) << "cannot be read:" << failure->Message();
    }
    return std::nullopt;
}

} // namespace

void JSONProxy::OnRegister() {
    QDir().mkpath(Config::GetCachedFilesPath());
    _IsStaging = Config::IsStaging();
    // With a lifetime of 0 no copy counts as fresh, so each load makes a request. The copies are
    // still written and still stand in after a failure. This replaces a lifetime set before
    // registration; one set later holds.
    if (_IsStaging)
        _CachedFilesExpireTime = 0;
}

Promise<Json> JSONProxy::GetJSON(const QString& aFilePath, bool aCache, const QString& aFileId, bool aForceUpdate) {
    return Load({.FilePath = aFilePath, .FileId = aFileId, .Cache = aCache}, aForceUpdate);
}

Promise<Json> JSONProxy::GetJSON(const QString& aFilePath, const QString& aFileId, bool aForceUpdate,
                                 Reading aReading) {
    return Load({.FilePath = aFilePath, .FileId = aFileId, .Cache = true, .Reader = std::move(aReading)}, aForceUpdate);
}

Promise<Json> JSONProxy::Load(Request aRequest, bool aForceUpdate) {
    // Only Url gets the time stamp. FilePath stays as given, because the name of the stored copy
    // comes from it and must be the same for each load.
    aRequest.Url = AddressOf(aRequest.FilePath);
    if (_IsStaging || aForceUpdate)
        aRequest.Url = CacheFiles::WithTimeStamp(aRequest.Url);
    qCInfo(LoadLog()).noquote() << "JSONProxy::GetJSON:" << WithoutQuery(aRequest.Url);

    // A fresh copy that the reader cannot use is fetched again.
    if (CacheFiles::IsFresh(GetCachedPath(aRequest.FilePath), _CachedFilesExpireTime)) {
        DebugLogger::Log("GetCachedJSON: " + WithoutQuery(aRequest.FilePath));
        // TryRead answers a failure, so an empty result means success. The reader has then already
        // run when the caller receives the promise.
        if (Json stored = ReadStoredCopy(aRequest.FilePath); !TryRead(aRequest.Reader, stored))
            return Promise<Json>::Resolved(std::move(stored));
    }

    (_LogEvents ? Loader::GetLog(aRequest.Url, aRequest.FileId) : Loader::Get(aRequest.Url))
        .Then(Guard([this, aRequest](const QString& aText) { HandleText(aRequest, aText); }))
        .Catch(Guard([this, aRequest](const Failure& aFailure) { HandleFailure(aRequest, aFailure); }));
    // The handlers hold copies of the request, whose Result settles the promise returned here.
    return aRequest.Result;
}

// A document that nests too deep is one that does not decode: the host has answered, so the network is not to blame.
void JSONProxy::HandleText(const Request& aRequest, QString aText) const {
    // The service breaks long lines even inside texts, where JSON allows no line break.
    const QByteArray bytes = aText.replace("\r\n ", " ").toUtf8();
    // The line breaks are mended before parsing, and the same bytes are stored later, so
    // ReadStoredCopy needs no mending of its own.
    Json document = ParseJsonObject(bytes);
    const std::optional<Failure> failure = TryRead(aRequest.Reader, document);
    if (!failure) {
        if (aRequest.Cache)
            WriteFile(GetCachedPath(aRequest.FilePath), bytes);
        return aRequest.Result.Resolve(std::move(document));
    }
    // A document that decoded is reported with the reader's message. One that came out null is
    // reported with the answer itself, which tells more than the general failure, or with "No
    // content" if that was empty.
    const QString problem = !document.is_null() ? failure->Message() : aText.isEmpty() ? "No content" : aText;
    LogEvent(aRequest.FileId, "dataError", problem);
    // No warning is shown here, unlike after a failed request. Null is an answer only for callers
    // without a reader; the others get the failure, as their data were not filled.
    if (std::optional<Json> copy = TakeCopy(aRequest.Reader, aRequest.FilePath))
        aRequest.Result.Resolve(std::move(*copy));
    else if (aRequest.Reader.Read)
        aRequest.Result.Reject(*failure);
    else
        aRequest.Result.Resolve(Json());
}

void JSONProxy::HandleFailure(const Request& aRequest, const Failure& aFailure) const {
    qCritical().noquote() << "JSONProxy::GetJSON: error loading JSON:" << WithoutQuery(aRequest.Url)
                          << "error:" << aFailure.Message();
    LogEvent(aRequest.FileId, "loaderError", aFailure.Message());
    // The reader takes the copy before the warning goes out, so a failure without a usable copy
    // rejects and shows no warning from here.
    std::optional<Json> copy = TakeCopy(aRequest.Reader, aRequest.FilePath);
    if (!copy)
        return aRequest.Result.Reject(aFailure);
    // The caller is answered even if showing the warning throws.
    RunReporting([&] {
        SendNotification(
            OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
            ErrorNotificationVO{.Exception = aFailure, .RetryCallback = aRequest.Reader.Reload, .IsWarning = true});
    });
    aRequest.Result.Resolve(std::move(*copy));
}

void JSONProxy::Forget(const QString& aFilePath) {
    // A missing file is no error. The packed copy stays, and still stands in if the next request
    // fails.
    QFile::remove(GetCachedPath(aFilePath));
}

void JSONProxy::SetEventLogging(bool aEnabled) {
    // Switching off leaves the handler attached to the loader; LogEvent itself then drops what
    // arrives.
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
