#pragma once

#include "platform/tracking/ImageTarget.h"

namespace Orvex::Bikes::View::Components {

/// Sits beside an ImageTarget: shows what lies under the target only while the marker is seen, and tells of the change.
class ARTrackableEventHandler : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<ARTrackableEventHandler&, ImageTarget&> OnTargetFound;
    Event<ARTrackableEventHandler&, ImageTarget&> OnTargetLost;

    ImageTarget* Trackable() const { return GetComponent<ImageTarget>(); }

protected:
    void Awake() override;

private:
    void HandleStatusChanged();
};

} // namespace Orvex::Bikes::View::Components
