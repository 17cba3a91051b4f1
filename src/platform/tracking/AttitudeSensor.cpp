/*
 * Starts the device's rotation sensor on construction and joins its three angles into one
 * quaternion, or gives no rotation while there is no reading.
 */
#include "platform/tracking/AttitudeSensor.h"

#include "platform/math/Rotation.h"

#include <QRotationSensor>

namespace Orvex {

AttitudeSensor::AttitudeSensor() : _Sensor(std::make_unique<QRotationSensor>()) {
    _Sensor->setAxesOrientationMode(QSensor::AutomaticOrientation);
    // Without the turn about the vertical, the view could not follow the user looking round.
    if (_Sensor->connectToBackend() && _Sensor->hasZ())
        _Sensor->start();
}

// Stays in this file, since unique_ptr needs the whole QRotationSensor to delete it.
AttitudeSensor::~AttitudeSensor() = default;

bool AttitudeSensor::IsAvailable() const {
    return _Sensor->isActive() && _Sensor->reading() && _Sensor->reading()->timestamp() > 0;
}

Quaternion AttitudeSensor::Attitude() const {
    if (!IsAvailable())
        return NO_ROTATION;
    const QRotationReading& reading = *_Sensor->reading();
    // The rightmost factor acts first: the turn about y, then x, then z.
    return AngleAxis(float(reading.z()), {0, 0, 1}) * AngleAxis(float(reading.x()), {1, 0, 0}) *
           AngleAxis(float(reading.y()), {0, 1, 0});
}

} // namespace Orvex
