/*
 * Converts a picture to Qt Quick 3D texture data once and shares the result, remembering it by
 * cache key without keeping it alive.
 */
#include "platform/render/stage/StagePictures.h"

namespace Orvex {

std::shared_ptr<QQuick3DTextureData> StagePictures::DataOf(const QImage& aPicture, QQuick3DObject& aScene) {
    // With ended entries cleared first, a key found below still has live data to lock.
    std::erase_if(_Known, [](const auto& aEntry) { return aEntry.second.expired(); });
    if (const auto known = _Known.find(aPicture.cacheKey()); known != _Known.end())
        return known->second.lock();

    const QImage pixels = aPicture.convertToFormat(QImage::Format_RGBA8888);
    const auto data = std::make_shared<QQuick3DTextureData>();
    data->setParentItem(&aScene);
    data->setSize(pixels.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    data->setTextureData(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    _Known[aPicture.cacheKey()] = data;
    return data;
}

} // namespace Orvex
