#pragma once

#include "platform/scene/Behaviour.h"

#include <QSizeF>

namespace Orvex {

/// The standard scaler of a UICanvas: it keeps the canvas's area at that of the reference resolution, so the scale
/// does not change when the device is turned.
class CanvasScaler : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution MEMBER _ReferenceResolution)

public:
    float ScaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    QSizeF _ReferenceResolution{720, 1280};
};

} // namespace Orvex
