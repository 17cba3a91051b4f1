#pragma once

#include "core/loading/TextureType.h"
#include "model/base/ProxyDeclarations.h"
#include "platform/async/Promise.h"

#include <QImage>

namespace Orvex::Bikes::View::Components {

/// Always resolves: when the picture cannot be had, with a null one after logging aWarning.
Promise<QImage> LoadPicture(Core::Model::Proxies::Loading::TexturesProxy& aTextures, const QString& aUrl,
                            Model::Enums::TextureType aType, const QString& aWarning);

/// Requests all pictures at once and always resolves with them in order. One that fails is logged and comes back null.
Promise<std::vector<QImage>> LoadThumbnails(Core::Model::Proxies::Loading::TexturesProxy& aTextures,
                                            const QStringList& aUrls);

/// The same for records with an `ImageUrl`, which come back with their `Icon` filled in.
template <class Item>
Promise<std::vector<Item>> LoadThumbnails(Core::Model::Proxies::Loading::TexturesProxy& aTextures,
                                          std::vector<Item> aItems) {
    QStringList urls;
    for (const Item& item : aItems)
        urls.append(item.ImageUrl);
    return LoadThumbnails(aTextures, urls).Then([items = std::move(aItems)](const std::vector<QImage>& aIcons) mutable {
        for (size_t i = 0; i < items.size(); ++i)
            items[i].Icon = aIcons[i];
        return items;
    });
}

} // namespace Orvex::Bikes::View::Components
