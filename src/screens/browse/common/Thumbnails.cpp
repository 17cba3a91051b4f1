#include "screens/browse/common/Thumbnails.h"

#include "baselib/logging/DebugLogger.h"
#include "core/loading/TexturesProxy.h"

namespace Orvex::Bikes::View::Components {

Promise<std::vector<QImage>> LoadThumbnails(Core::Model::Proxies::Loading::TexturesProxy& aTextures,
                                            const QStringList& aUrls) {
    std::vector<Promise<QImage>> pictures(aUrls.size());
    for (qsizetype i = 0; i < aUrls.size(); ++i)
        aTextures.GetTexture(aUrls[i], Model::Enums::TextureType::Thumbnail)
            .Then([picture = pictures[i]](const QImage& aPicture) { picture.Resolve(aPicture); })
            .Catch([picture = pictures[i], url = aUrls[i]] {
                picture.Resolve();
                Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("No media loaded for :" + url);
            });
    return WhenAll(pictures);
}

} // namespace Orvex::Bikes::View::Components
