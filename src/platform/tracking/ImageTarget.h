#pragma once

#include "platform/scene/Behaviour.h"

namespace Orvex {

/// Stands for the image marker in the scene. The tracker tells it whether the camera sees the marker.
class ImageTarget : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsFound() const { return _IsFound; }

    void SetFound(bool aIsFound) {
        if (std::exchange(_IsFound, aIsFound) != aIsFound)
            StatusChanged();
    }

    Event<> StatusChanged;

private:
    bool _IsFound = false;
};

} // namespace Orvex
