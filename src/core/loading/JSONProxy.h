#pragma once

#include <functional>

#include "platform/async/Promise.h"
#include "platform/mvc/Proxy.h"
#include "platform/storage/Json.h"

namespace Orvex::Core::Model::Proxies::Loading {

/// Fetches every JSON document and keeps a copy on the device. A fresh copy is served without a request; when the
/// network or the document fails, the stored copy of any age serves, or else the one packed into the application.
class JSONProxy : public Proxy {
public:
    static constexpr char NAME[] = "JSONProxy";
    /// Hours.
    static constexpr int CACHE_EXPIRE_TIME = 1;

    /// What a caller that reads the document itself gives the loader.
    struct Reading {
        /// Takes the document over, or throws and leaves the caller's data as they were.
        std::function<void(const Json&)> Read;
        /// Starts the caller's load again. It goes with the warning when a copy stands in for a failed request, so
        /// that a RETRY while the application starts brings the host's document too. May be empty.
        std::function<void()> Reload;
    };

    JSONProxy() : Proxy(NAME) {}

    void OnRegister() override;

    /// aFilePath is an address, or a path below the data root; aFileId labels the log events. aForceUpdate takes a
    /// request past the caches on the way, but a fresh copy is still served.
    ///
    /// Resolves with an object, for a fresh copy before it returns. Null is a failed load: the answer was no
    /// JSON object and there is no copy. A failed request rejects when there is no copy, and shows a warning when
    /// there is one.
    Promise<Json> GetJSON(const QString& aFilePath, bool aCache = true, const QString& aFileId = {},
                          bool aForceUpdate = false);

    /// The same, with the document read before it is kept. One that aReading.Read cannot use counts as one that
    /// does not decode: it is reported as a data error, neither stored nor served, and the stored copy, else the
    /// packed one, is read in its place. Resolves once a document has been read; rejects with the failure of the
    /// request or of the document when no copy could be read either.
    Promise<Json> GetJSON(const QString& aFilePath, const QString& aFileId, bool aForceUpdate, Reading aReading);

    /// Deletes the stored copy, for a caller that has found it faulty.
    static void Forget(const QString& aFilePath);

    /// Switching it on also passes on the web loader's own failure log. May be called before registration.
    void SetEventLogging(bool aEnabled);
    void SetCachedFilesExpireTime(int aHours) { _CachedFilesExpireTime = aHours; }
    void LogEvent(const QString& aFileId, const QString& aType, const QString& aMessage) const;

    static QString GetCachedPath(const QString& aFilePath);
    static QString ConvertToCachedName(const QString& aUrl);

private:
    struct Request {
        QString FilePath;
        QString Url;
        QString FileId;
        bool Cache;
        /// Without a Read, any object serves.
        Reading Reader;
        Promise<Json> Result;
    };

    /// Fills in the request's address.
    Promise<Json> Load(Request aRequest, bool aForceUpdate);
    void HandleText(const Request& aRequest, QString aText) const;
    void HandleFailure(const Request& aRequest, const Failure& aFailure) const;

    int _CachedFilesExpireTime = CACHE_EXPIRE_TIME;
    bool _IsStaging = false;
    bool _LogEvents = true;
};

} // namespace Orvex::Core::Model::Proxies::Loading
