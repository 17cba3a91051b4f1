#pragma once

#include "platform/tracking/TrackedPose.h"

#include <QImage>

#include <span>

namespace Orvex::Sample {

/// A film of the marker lying on the floor of a gallery, taken by someone who walks to and fro round it. The camera's
/// true pose is known at every moment, and the end leads on to the beginning.
class MarkerClip {
public:
    static constexpr double SECONDS = 8;

    struct Options {
        QSize Size{960, 720};
        bool HasMarker = true;
        /// Multiplies every colour.
        Vector3 Light{1};
    };

    explicit MarkerClip(const Options& aOptions);

    static TrackedPose PoseAt(double aTime);

    QImage FrameAt(double aTime) const;

private:
    void TraceRow(const TrackedPose& aPose, int aRow, std::span<QRgb> aPixels) const;
    Vector3 Trace(const Vector3& aOrigin, const Vector3& aDirection) const;

    Options _Options;
    QImage _Floor;
    QImage _Wall;
};

} // namespace Orvex::Sample
