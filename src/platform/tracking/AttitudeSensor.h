#pragma once

#include "platform/math/Math.h"

#include <memory>

class QRotationSensor;

namespace Orvex {

/// How the device is turned. The sensor runs as long as this object lives.
class AttitudeSensor {
public:
    AttitudeSensor();
    ~AttitudeSensor();

    /// False on a device without such a sensor, and until it has given its first reading.
    bool IsAvailable() const;

    /// From the device's right-handed frame (x right, y up the screen, z out of it) to a world whose z is up.
    Quaternion Attitude() const;

private:
    std::unique_ptr<QRotationSensor> _Sensor;
};

} // namespace Orvex
