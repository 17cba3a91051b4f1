#pragma once

#include <QImage>

#include "baselib/loading/ProgressHandler.h"
#include "core/loading/TextureType.h"
#include "platform/async/TaskRunner.h"
#include "platform/mvc/Proxy.h"

namespace Orvex::Core::Model::Proxies::Loading {

/// Loads every picture that the screens show, and keeps it on the device for a day. When a download fails the stored
/// copy of any age serves, or else a packed picture chosen by the type.
class TexturesProxy : public Proxy {
public:
    using TextureType = Bikes::Model::Enums::TextureType;
    using ProgressHandler = Vosk::StageLib::Utilities::Loading::ProgressHandler;

    static constexpr char NAME[] = "TexturesProxy";
    /// Hours.
    static constexpr int CACHE_EXPIRE_TIME = 24;
    static constexpr int STAGING_CACHE_EXPIRE_TIME = 6;

    TexturesProxy();

    void OnRegister() override;

    /// Pictures are decoded on a worker, so only an empty address is answered at once. A picture's PictureName is its
    /// address, or the name of the packed picture that stands in. Rejects (404) only if that one is missing too.
    Promise<QImage> GetTexture(const QString& aUrl, TextureType aType, bool aForceUpdate = false,
                               ProgressHandler aOnProgress = {});

    /// Starts decoding the stored copy of a picture if it is fresh, so that the next GetTexture, if it asks for that
    /// picture, need not wait. Only the next request may take it, so that a picture no one asks for is not kept.
    void Preload(const QString& aUrl, TextureType aType);

    void SetCachedFilesExpireTime(int aHours) { _CachedFilesExpireTime = aHours; }

    static QString GetCachedPath(const QString& aUrl);
    static QString ConvertToCachedName(const QString& aUrl);

private:
    Task Load(QString aUrl, TextureType aType, bool aForceUpdate, ProgressHandler aOnProgress, Promise<QImage> aResult);

    struct Preloaded {
        QString Url;
        Promise<QImage> Picture;
    };

    std::optional<Preloaded> _Preloaded;
    int _CachedFilesExpireTime = CACHE_EXPIRE_TIME;
    bool _IsStaging = false;
    TaskRunner _Loads;
};

} // namespace Orvex::Core::Model::Proxies::Loading
