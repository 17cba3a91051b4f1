#pragma once

#include <map>
#include <memory>

#include <QImage>
#include <QQuick3DTextureData>

namespace Orvex {

/// The renderer's copy of each picture, shared by the textures that show it and freed with the last of them.
class StagePictures {
public:
    std::shared_ptr<QQuick3DTextureData> DataOf(const QImage& aPicture, QQuick3DObject& aScene);

private:
    std::map<qint64, std::weak_ptr<QQuick3DTextureData>> _Known;
};

} // namespace Orvex
