/*
 * Draws six pictures side by side into one strip and uploads it as a single texture.
 */
#include "platform/render/Cubemap.h"

#include <QPainter>

namespace Orvex {

Cubemap MakeCubemap(const std::array<QImage, 6>& aFaces) {
    const QSize face = aFaces.front().size();
    QImage strip(face.width() * int(aFaces.size()), face.height(), QImage::Format_RGB32);
    const auto cubemap = std::make_shared<RenderTexture>(strip.size());
    // A new QImage is uninitialised; black shows through wherever a face is transparent.
    strip.fill(Qt::black);
    for (int index = 0; index < int(aFaces.size()); ++index)
        QPainter(&strip).drawImage(QRect({index * face.width(), 0}, face), aFaces[index]);
    cubemap->Upload(strip);
    return cubemap;
}

} // namespace Orvex
