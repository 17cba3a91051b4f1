#pragma once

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
        Promise<Json> Result;
    };

    void HandleText(const Request& aRequest, QString aText) const;
    void HandleFailure(const Request& aRequest, const Failure& aFailure) const;

    int _CachedFilesExpireTime = CACHE_EXPIRE_TIME;
    bool _IsStaging = false;
    bool _LogEvents = true;
};

} // namespace Orvex::Core::Model::Proxies::Loading
