/*
 * Marks are drawn over the photo, or over a plain area of 1280 by 800 when there is none. Their
 * fractions are turned into pixels by the size of the finished picture, so the photo is scaled
 * first. Each mark becomes a path, which Stroke draws twice.
 */
#include "sample/review/FeedbackPicture.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace Orvex::Sample {
namespace {

constexpr int WIDTH = 1280;
constexpr QSize WITHOUT_PHOTO(WIDTH, 800);
const QColor MARK_COLOUR(204, 0, 0);
const QColor HALO_COLOUR(255, 255, 255, 190);
constexpr double LINE_WIDTH = 7;
constexpr double HALO_WIDTH = 13;
constexpr double HEAD_LENGTH = 34;
constexpr double HEAD_ANGLE = 28;

QPointF At(const Json& aValues, size_t aIndex, QSize aSize) {
    return {AsFloat(aValues.at(aIndex)) * aSize.width(), AsFloat(aValues.at(aIndex + 1)) * aSize.height()};
}

QPainterPath Circle(const Json& aValues, QSize aSize) {
    QPainterPath path;
    // On 1280 by 800, [0.5, 0.5, 0.1] gives the centre (640, 400) and a radius of 80. Using the
    // height for both radii keeps the circle round.
    const double radius = AsFloat(aValues.at(2)) * aSize.height();
    path.addEllipse(At(aValues, 0, aSize), radius, radius);
    return path;
}

/// A shaft with an open head at its end.
QPainterPath Arrow(const Json& aValues, QSize aSize) {
    const QLineF shaft(At(aValues, 0, aSize), At(aValues, 2, aSize));
    QPainterPath path(shaft.p1());
    path.lineTo(shaft.p2());
    for (const double side : {-HEAD_ANGLE, HEAD_ANGLE}) {
        // Adding 180 degrees points back along the shaft, and the line is moved from the origin to
        // the tip. On an arrow to the right, the barbs end about 30 pixels behind the tip, 16
        // above and below it.
        QLineF barb = QLineF::fromPolar(HEAD_LENGTH, shaft.angle() + 180 + side).translated(shaft.p2());
        path.moveTo(barb.p2());
        path.lineTo(shaft.p2());
    }
    return path;
}

void Stroke(QPainter& aPainter, const QPainterPath& aPath) {
    // The wide halo must come first: the mark then covers its middle, and 13 against 7 leaves 3
    // pixels showing on either side.
    for (const auto& [colour, width] : {std::pair{HALO_COLOUR, HALO_WIDTH}, std::pair{MARK_COLOUR, LINE_WIDTH}}) {
        aPainter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        aPainter.drawPath(aPath);
    }
}

} // namespace

QImage FeedbackPicture(const QImage& aPhoto, const Json& aMarks, const QColor& aBackdrop) {
    QImage picture(WITHOUT_PHOTO, QImage::Format_RGB32);
    picture.fill(aBackdrop);
    if (!aPhoto.isNull())
        picture = aPhoto.scaledToWidth(WIDTH, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Json& mark : aMarks) {
        if (HasValue(mark, "circle"))
            Stroke(painter, Circle(GetArray(mark, "circle"), picture.size()));
        if (HasValue(mark, "arrow"))
            Stroke(painter, Arrow(GetArray(mark, "arrow"), picture.size()));
    }
    return picture;
}

} // namespace Orvex::Sample
