/*
 * Renders the film by tracing rays into a box-shaped room with a painted floor and four equal
 * walls. The constructor paints both surfaces once; FrameAt then takes the pose for a time, traces
 * the rows in parallel at a higher resolution and scales the result down. Tracing only reads the
 * surfaces, so the rows need no locks. Scene coordinates have the marker at the origin, while
 * Trace works relative to the room's middle.
 */
#include "sample/studio/MarkerClip.h"

#include "platform/math/Rotation.h"
#include "platform/tracking/Lens.h"
#include "platform/tracking/MarkerArtwork.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtConcurrentMap>

#include <numeric>

namespace Orvex::Sample {

namespace {

/// The room is a square round the marker; all lengths are scene units.
constexpr qreal ROOM_SIDE = 14;
constexpr qreal ROOM_HEIGHT = 5;
/// The middle of the room lies this far from the marker, towards the camera, so that a wall is in the picture.
const Vector3 ROOM_CENTRE{2.2f, 0, -2.8f};
constexpr qreal TEXELS_PER_UNIT = 130;
// Two a side makes four rays for each pixel of the finished frame.
constexpr int SAMPLES_PER_SIDE = 2;

// The pixels start out uninitialised, so the caller has to cover the whole surface.
QImage BlankSurface(qreal aWidth, qreal aHeight) {
    return {int(aWidth * TEXELS_PER_UNIT), int(aHeight * TEXELS_PER_UNIT), QImage::Format_RGB32};
}

void PaintPlank(QPainter& aPainter, const QRectF& aPlank, QRandomGenerator& aRandom) {
    const QColor oak = QColor::fromHsvF(float(0.085 + aRandom.bounded(0.008)), float(0.30 + aRandom.bounded(0.07)),
                                        float(0.72 + aRandom.bounded(0.09)));
    // The darker colour stays visible as a seam along two edges, about one texel wide.
    aPainter.fillRect(aPlank, oak.darker(125));
    aPainter.fillRect(aPlank.adjusted(0.008, 0.008, 0, 0), oak);
    for (int streak = 0; streak < 26; ++streak) {
        const qreal length = aPlank.width() * (0.2 + aRandom.bounded(0.7));
        // The range leaves room for the streak's length, so it ends within the plank.
        const qreal x = aPlank.x() + aRandom.bounded(aPlank.width() - length);
        const qreal y = aPlank.y() + aRandom.bounded(aPlank.height());
        aPainter.fillRect(QRectF(x, y, length, 0.012), QColor(95, 60, 30, aRandom.bounded(6, 22)));
    }
}

/// Seen from above, +z at the top.
QImage PaintFloor(bool aHasMarker) {
    constexpr QSizeF PLANK(2.1, 0.24);
    QImage floor = BlankSurface(ROOM_SIDE, ROOM_SIDE);
    QPainter painter(&floor);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(TEXELS_PER_UNIT, TEXELS_PER_UNIT);

    // A fixed seed, so that the grain does not change from one clip to the next.
    QRandomGenerator random(7);
    // Each row starts up to one plank's length left of the edge, which staggers the joints and
    // leaves no gap. Whatever sticks out at the far sides is clipped.
    for (qreal y = 0; y < ROOM_SIDE; y += PLANK.height())
        for (qreal x = -random.bounded(PLANK.width()); x < ROOM_SIDE; x += PLANK.width())
            PaintPlank(painter, {QPointF(x, y), PLANK}, random);

    if (aHasMarker) {
        QRectF sheet({}, MarkerArtwork::SIZE);
        // The marker's place in the painting, where y runs against z: (7 - 2.2, 7 - 2.8) = (4.8,
        // 4.2). Trace looks the floor up with the same mapping, so the two must change together.
        sheet.moveCenter({ROOM_SIDE / 2 - ROOM_CENTRE.x, ROOM_SIDE / 2 + ROOM_CENTRE.z});
        painter.fillRect(sheet.adjusted(-0.01, -0.01, 0.01, 0.01), QColor(0, 0, 0, 50));
        MarkerArtwork::Paint(painter, sheet);
    }
    return floor;
}

/// Plaster, tall windows and a skirting board; all four walls are alike.
QImage PaintWall() {
    QImage wall = BlankSurface(ROOM_SIDE, ROOM_HEIGHT);
    wall.fill(0xdcdad5);
    QPainter painter(&wall);
    painter.setRenderHint(QPainter::Antialiasing);
    // Turns the y axis over, so that the heights below are measured upwards from the floor.
    painter.translate(0, wall.height());
    painter.scale(TEXELS_PER_UNIT, -TEXELS_PER_UNIT);

    QLinearGradient daylight(0, 0.7, 0, 3);
    daylight.setStops({{0, QColor(0xdde8dc)}, {0.3, QColor(0xf7fafc)}, {1, QColor(0xe6f1fc)}});
    // Windows start at 0.9, 4.4, 7.9 and 11.4; the last ends at 13.1, which leaves 0.9 at both
    // ends of the wall.
    for (qreal x = 0.9; x < ROOM_SIDE; x += 3.5) {
        painter.fillRect(QRectF(x - 0.08, 0.66, 1.86, 0.05), QColor(0xf2f1ee));
        painter.fillRect(QRectF(x, 0.7, 1.7, 3.4), QColor(0x3b3e43));
        // Two columns and four rows. The integer division must come before the multiplication:
        // pane 5 is in column 1, row 2.
        for (int pane = 0; pane < 8; ++pane)
            painter.fillRect(QRectF(x + 0.05 + pane % 2 * 0.82, 0.75 + pane / 2 * 0.83, 0.78, 0.79), daylight);
    }
    painter.fillRect(QRectF(0, 0, ROOM_SIDE, 0.15), QColor(0xf2f1ee));
    painter.fillRect(QRectF(0, 0.15, ROOM_SIDE, 0.012), QColor(0, 0, 0, 40));
    return wall;
}

/// Bilinear; aPlace is in scene units from the picture's top left corner.
Vector3 ColourAt(const QImage& aSurface, Vector2 aPlace) {
    // Two less than the size, because the texel to the right and the one below are read as well.
    const Vector2 last(aSurface.width() - 2, aSurface.height() - 2);
    // Texel centres lie at halves: a place of 1 unit gives 129.5, an even mix of texels 129 and
    // 130. Places outside the surface take the colour of its edge.
    const Vector2 place = glm::clamp(aPlace * float(TEXELS_PER_UNIT) - 0.5f, Vector2(0), last);
    const glm::ivec2 corner(place);
    const Vector2 share = place - Vector2(corner);
    const auto alongRow = [&](int aRow) {
        const QRgb* texels = reinterpret_cast<const QRgb*>(aSurface.constScanLine(aRow)) + corner.x;
        const auto colour = [](QRgb aTexel) { return Vector3(qRed(aTexel), qGreen(aTexel), qBlue(aTexel)); };
        return glm::mix(colour(texels[0]), colour(texels[1]), share.x);
    };
    return glm::mix(alongRow(corner.y), alongRow(corner.y + 1), share.y);
}

/// Less light reaches the edge where two faces of the room meet.
float ShadeAt(float aDistanceFromEdge) {
    // 0.78 right at the edge, 0.945 one unit away, and never quite 1.
    return 1 - 0.22f / (1 + 3 * aDistanceFromEdge);
}

} // namespace

MarkerClip::MarkerClip(const Options& aOptions)
    : _Options(aOptions), _Floor(PaintFloor(aOptions.HasMarker)), _Wall(PaintWall()) {}

TrackedPose MarkerClip::PoseAt(double aTime) {
    // Every cycle count passed in below is a whole number, so all movements are back at their
    // start after SECONDS. A fraction would make the film jump where it repeats.
    const auto wave = [aTime](float aCycles, float aPhase = 0) {
        return std::sin(glm::two_pi<float>() * (aCycles * float(aTime / SECONDS) + aPhase));
    };
    const Quaternion walk = FromEuler({19 + 2 * wave(2), -36 + 20 * wave(1), 0});
    const Quaternion unsteadyHand = FromEuler(Vector3(wave(5, 0.3f), wave(3, 0.6f), 2 * wave(2, 0.1f)) * 0.5f);
    // Between 4.8 and 5.4 units.
    const float distance = 5.1f + 0.3f * wave(1, 0.25f);
    // The camera stands back from a point 0.6 above the marker, along the direction of the walk.
    // The unsteady hand turns the camera but does not move it, so the marker sways a little in the
    // picture.
    return {Vector3(0, 0.6f, 0) - walk * AXIS_FORWARD * distance, walk * unsteadyHand};
}

QImage MarkerClip::FrameAt(double aTime) const {
    const TrackedPose pose = PoseAt(aTime);
    QImage frame(_Options.Size * SAMPLES_PER_SIDE, QImage::Format_RGB32);
    // Fetched once, before the threads start, since bits() may detach the image. Rows of 32-bit
    // pixels have no padding, so a row starts at its number times the width.
    auto* pixels = reinterpret_cast<QRgb*>(frame.bits());
    std::vector<int> rows(frame.height());
    std::iota(rows.begin(), rows.end(), 0);
    // Returns only when all rows are done, which keeps the captured locals alive. Each call writes
    // to its own row only.
    QtConcurrent::blockingMap(rows, [&](int aRow) {
        TraceRow(pose, aRow, {pixels + aRow * frame.width(), std::size_t(frame.width())});
    });
    return frame.scaled(_Options.Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void MarkerClip::TraceRow(const TrackedPose& aPose, int aRow, std::span<QRgb> aPixels) const {
    const glm::mat3 toScene = glm::mat3_cast(aPose.Rotation);
    const float focalLength = Lens::FocalLength(_Options.Size);
    const Vector2 centre = Vector2(_Options.Size.width(), _Options.Size.height()) / 2.0f;
    for (std::size_t column = 0; column < aPixels.size(); ++column) {
        // Back from samples to pixels of the finished frame, which is the size the focal length is
        // for. With a width of 960, x runs from -479.75 to 479.75.
        const Vector2 place = (Vector2(column, aRow) + 0.5f) / float(SAMPLES_PER_SIDE) - centre;
        // Image rows run downwards, hence the minus. The direction is not normalised, as Trace
        // needs only its proportions.
        const Vector3 seen = Trace(aPose.Position - ROOM_CENTRE, toScene * Vector3(place.x, -place.y, focalLength));
        const glm::ivec3 colour = glm::min(seen * _Options.Light, 255.0f);
        aPixels[column] = qRgb(colour.r, colour.g, colour.b);
    }
}

Vector3 MarkerClip::Trace(const Vector3& aOrigin, const Vector3& aDirection) const {
    constexpr float HALF = ROOM_SIDE / 2;
    // The sign of the direction picks the wall ahead. From x = -2 with a direction of 0.5 the
    // factor is (7 + 2) / 0.5 = 18. A direction of zero gives infinity, and the other wall wins.
    // The origin must lie inside the room.
    const float toSideWall = (std::copysign(HALF, aDirection.x) - aOrigin.x) / aDirection.x;
    const float toEndWall = (std::copysign(HALF, aDirection.z) - aOrigin.z) / aDirection.z;
    const Vector3 onWall = aOrigin + aDirection * std::min(toSideWall, toEndWall);
    // Above the floor the ray really meets this wall. There is no ceiling: beyond ROOM_HEIGHT the
    // lookup stays on the wall's top row.
    if (onWall.y > 0) {
        const float along = toSideWall < toEndWall ? onWall.z : onWall.x;
        return ColourAt(_Wall, {along + HALF, float(ROOM_HEIGHT) - onWall.y}) * ShadeAt(onWall.y) *
               ShadeAt(HALF - std::abs(along));
    }
    // The ray went below the floor before it reached a wall. With the camera above the floor its y
    // direction is therefore negative, and the division holds: from a height of 2 with -0.5, the
    // floor is met at factor 4.
    const Vector3 onFloor = aOrigin - aDirection * aOrigin.y / aDirection.y;
    return ColourAt(_Floor, {onFloor.x + HALF, HALF - onFloor.z}) *
           ShadeAt(HALF - std::max(std::abs(onFloor.x), std::abs(onFloor.z)));
}

} // namespace Orvex::Sample
