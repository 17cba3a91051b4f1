#pragma once

#include <QRotationSensor>
#include <QSensorBackend>
#include <QSensorManager>

namespace Orvex::Testing {

/// A rotation sensor that the test holds in its hand.
class HandHeldSensor : public QSensorBackend {
public:
    explicit HandHeldSensor(QSensor* aSensor)
        : QSensorBackend(aSensor), _Reading(setReading<QRotationReading>(nullptr)) {}

    void start() override { Turn(90, 130); }
    void stop() override {}

    /// A tilt of 90 is upright; a growing heading turns to the left.
    void Turn(qreal aTilt, qreal aHeading) {
        _Reading->setFromEuler(aTilt, 0, aHeading);
        _Reading->setTimestamp(_Reading->timestamp() + 1);
        newReadingAvailable();
    }

private:
    QRotationReading* _Reading;
};

/// While it lives, each rotation sensor that is made is held in the test's hand. Make it before what reads the sensor.
class HandHeldSensors : public QSensorBackendFactory {
public:
    HandHeldSensors() {
        QSensorManager::registerBackend(QRotationSensor::sensorType, NAME, this);
        QSensorManager::setDefaultBackend(QRotationSensor::sensorType, NAME);
    }
    ~HandHeldSensors() override { QSensorManager::unregisterBackend(QRotationSensor::sensorType, NAME); }
    Q_DISABLE_COPY_MOVE(HandHeldSensors)

    QSensorBackend* createBackend(QSensor* aSensor) override { return Device = new HandHeldSensor(aSensor); }

    /// The one made last; the sensor owns it.
    HandHeldSensor* Device = nullptr;

private:
    static constexpr char NAME[] = "hand";
};

} // namespace Orvex::Testing
