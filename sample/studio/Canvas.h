/*
 * Ties a QPainter to its own QImage: construction begins painting, and Finish ends it and hands
 * the picture over, after which nothing more can be drawn.
 */
#pragma once

#include <QImage>
#include <QPainter>

namespace Orvex::Sample {

/// A smoothing painter that owns the picture it paints on.
class Canvas : public QPainter {
public:
    explicit Canvas(QImage aGround) : _Picture(std::move(aGround)) {
        begin(&_Picture);
        setRenderHints(Antialiasing | TextAntialiasing | SmoothPixmapTransform);
    }
    explicit Canvas(QSize aSize) : Canvas(Transparent(aSize)) {}
    ~Canvas() {
        // Members are destroyed before the base class, so painting must end here, while _Picture
        // still exists.
        if (isActive())
            end();
    }

    QRectF Area() const { return _Picture.rect(); }

    QImage Finish() {
        end();
        return _Picture;
    }

private:
    static QImage Transparent(QSize aSize) {
        QImage picture(aSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        return picture;
    }

    QImage _Picture;
};

} // namespace Orvex::Sample
