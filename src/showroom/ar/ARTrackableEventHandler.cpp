/*
 * Follows an image target's status: each change switches the child objects and raises the found or
 * lost event.
 */
#include "showroom/ar/ARTrackableEventHandler.h"

namespace Orvex::Bikes::View::Components {

void ARTrackableEventHandler::Awake() {
    if (ImageTarget* trackable = Trackable()) {
        trackable->StatusChanged.Add(this, &ARTrackableEventHandler::HandleStatusChanged);
        // Applies the present status at once; otherwise the children would keep their initial
        // visibility until the first change.
        HandleStatusChanged();
    }
}

void ARTrackableEventHandler::HandleStatusChanged() {
    ImageTarget& trackable = *Trackable();
    for (SceneObject* child : Object()->Children())
        child->SetActive(trackable.IsFound());
    (trackable.IsFound() ? OnTargetFound : OnTargetLost)(*this, trackable);
}

} // namespace Orvex::Bikes::View::Components
