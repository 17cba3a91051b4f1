/*
 * Answers pictures from the stored files, the network or the packed resources, in that order for
 * an ordinary request. Load tries a fresh stored copy and otherwise hands over to Download, which
 * stores what it fetches and on failure looks for a copy of any age before it takes a packed
 * picture. File access, decoding and encoding for stored copies run on a worker. Preload fills a
 * single slot that the next GetTexture empties.
 */
#include "core/loading/TexturesProxy.h"

#include <QDir>

#include "baselib/loading/LoadLog.h"
#include "baselib/loading/Loader.h"
#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/loading/CacheFiles.h"
#include "platform/async/Worker.h"
#include "platform/media/Pictures.h"
#include "platform/net/Addresses.h"
#include "platform/storage/Files.h"

namespace Orvex::Core::Model::Proxies::Loading {
namespace {

using namespace Vosk::StageLib::Utilities::Loading;
using Bikes::Model::Enums::TextureType;
using Configuration::Config;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

QString CacheFolder() {
    return Config::GetCachedFilesPath() + "textures";
}

/// Null when there is no stored copy that decodes.
Promise<QImage> GetStoredTexture(const QString& aUrl) {
    // The path is worked out before the worker starts, so the worker touches nothing but its own
    // copies.
    return RunOnWorker([aUrl, path = TexturesProxy::GetCachedPath(aUrl)] {
        QImage picture = DecodePicture(ReadFile(path).value_or(QByteArray()));
        SetPictureName(picture, aUrl);
        return picture;
    });
}

/// Answers the picture, named, once it is on disk.
Promise<QImage> StoreTexture(const QString& aUrl, QImage aPicture) {
    const QString path = TexturesProxy::GetCachedPath(aUrl);
    DebugLogger::LogWarning("StoreTexture -> " + path);
    return RunOnWorker([aUrl, path, picture = std::move(aPicture)]() mutable {
        // The picture is encoded anew, so the file does not hold the bytes that the host sent.
        WriteFile(path, aUrl.contains("png") ? EncodePng(picture) : EncodeJpeg(picture));
        SetPictureName(picture, aUrl);
        return picture;
    });
}

QImage GetFallback(const QString& aUrl, TextureType aType) {
    QString name = "fallback-image";
    // The type Logo wins over the address. Thumbnail, Category and Other share the general picture
    // unless the address marks a swatch.
    if (aType == TextureType::Logo)
        name = "default_title";
    else if (aType == TextureType::Swatch || aUrl.contains("colour_swatches"))
        name = "fallback-swatch";
    qWarning().noquote() << "Fallback image for" << WithoutQuery(aUrl) << "-" << name;
    return ReadPackedPicture("Textures/" + name);
}

void Deliver(const QImage& aPicture, const Promise<QImage>& aResult) {
    if (aPicture.isNull())
        aResult.Reject(HttpFailureException(404));
    else
        aResult.Resolve(aPicture);
}

Task Download(QString aUrl, QString aAddress, TextureType aType, ProgressHandler aOnProgress, Promise<QImage> aResult) {
    qCWarning(LoadLog()).noquote() << "Load texture:" << WithoutQuery(aAddress);
    QString failure;
    try {
        const QImage picture = co_await Loader::GetTexture(aAddress, aOnProgress);
        // Storing is awaited inside the try, so an exception from it leads to the fallback just as
        // one from the download does.
        co_return aResult.Resolve(co_await StoreTexture(aUrl, picture));
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    // This stands after the handler because C++ allows no co_await inside a catch block; the
    // message is carried over in a string.
    QImage found = co_await GetStoredTexture(aUrl);
    if (found.isNull())
        found = GetFallback(aUrl, aType);
    qWarning().noquote() << "GetTexture failed:" << failure << "- filepath:" << WithoutQuery(aUrl)
                         << "- texture:" << WithoutQuery(PictureName(found));
    Deliver(found, aResult);
}

} // namespace

TexturesProxy::TexturesProxy() : Proxy(NAME) {
    QDir().mkpath(CacheFolder());
}

void TexturesProxy::OnRegister() {
    _IsStaging = Config::IsStaging();
    if (_IsStaging)
        _CachedFilesExpireTime = STAGING_CACHE_EXPIRE_TIME;
}

Promise<QImage> TexturesProxy::GetTexture(const QString& aUrl, TextureType aType, bool aForceUpdate,
                                          ProgressHandler aOnProgress) {
    // The exchange empties the slot whatever is asked for, so a request for another picture, or a
    // forced one, drops the preloaded one. A match shares the promise, which may still be waiting
    // for the worker, and does not use aOnProgress.
    if (auto preloaded = std::exchange(_Preloaded, std::nullopt); preloaded && preloaded->Url == aUrl && !aForceUpdate)
        return preloaded->Picture;
    const Promise<QImage> result;
    if (aUrl.isEmpty())
        Deliver(GetFallback(aUrl, aType), result);
    else
        _Loads.Start(Load(aUrl, aType, aForceUpdate, std::move(aOnProgress), result));
    return result;
}

void TexturesProxy::Preload(const QString& aUrl, TextureType aType) {
    _Preloaded.reset();
    if (aUrl.isEmpty() || !CacheFiles::IsFresh(GetCachedPath(aUrl), _CachedFilesExpireTime))
        return;
    _Preloaded = Preloaded{aUrl, {}};
    // Load checks the age again and downloads if the copy does not decode, so a preload can end in
    // a request.
    _Loads.Start(Load(aUrl, aType, false, {}, _Preloaded->Picture));
}

Task TexturesProxy::Load(QString aUrl, TextureType aType, bool aForceUpdate, ProgressHandler aOnProgress,
                         Promise<QImage> aResult) {
    // aForceUpdate only passes over the stored copy; the time is added to the address on staging
    // alone.
    if (!aForceUpdate && CacheFiles::IsFresh(GetCachedPath(aUrl), _CachedFilesExpireTime)) {
        const QImage stored = co_await GetStoredTexture(aUrl);
        if (!stored.isNull())
            co_return aResult.Resolve(stored);
    }
    const QString address = _IsStaging ? CacheFiles::WithTimeStamp(aUrl) : aUrl;
    co_await Download(aUrl, address, aType, aOnProgress, aResult);
}

QString TexturesProxy::GetCachedPath(const QString& aUrl) {
    return CacheFiles::PathOf(CacheFolder(), ConvertToCachedName(aUrl));
}

QString TexturesProxy::ConvertToCachedName(const QString& aUrl) {
    return CacheFiles::Flatten(aUrl, {"?", "\\"}).toLower();
}

} // namespace Orvex::Core::Model::Proxies::Loading
