/*
 * Turns texture requests that may fail into promises that resolve either way, so that one lost
 * picture cannot spoil a whole batch. LoadThumbnails sends each address through LoadPicture and
 * joins the results.
 */
#include "screens/browse/common/Thumbnails.h"

#include "baselib/logging/DebugLogger.h"
#include "core/loading/TexturesProxy.h"

namespace Orvex::Bikes::View::Components {

Promise<QImage> LoadPicture(Core::Model::Proxies::Loading::TexturesProxy& aTextures, const QString& aUrl,
                            Model::Enums::TextureType aType, const QString& aWarning) {
    const Promise<QImage> picture;
    // The caller gets a promise of its own instead of the request's, because a failure has to
    // arrive as an ordinary, null result.
    aTextures.GetTexture(aUrl, aType).Then([=](const QImage& aPicture) { picture.Resolve(aPicture); }).Catch([=] {
        Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning(aWarning);
        picture.Resolve();
    });
    return picture;
}

Promise<std::vector<QImage>> LoadThumbnails(Core::Model::Proxies::Loading::TexturesProxy& aTextures,
                                            const QStringList& aUrls) {
    std::vector<Promise<QImage>> pictures;
    // Each address adds exactly one promise, even when it fails, so result i belongs to address i.
    // The overload for records relies on that when it fills in the icons.
    for (const QString& url : aUrls)
        pictures.push_back(
            LoadPicture(aTextures, url, Model::Enums::TextureType::Thumbnail, "No media loaded for :" + url));
    return WhenAll(pictures);
}

} // namespace Orvex::Bikes::View::Components
