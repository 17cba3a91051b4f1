/*
 * Remembers the last node constructed through a guarded pointer; once that node is destroyed,
 * Heading() answers 0.
 */
#include "platform/render/StudioLights.h"

#include "platform/math/Rotation.h"

namespace Orvex {

namespace {

QPointer<StudioLights> currentLights;

} // namespace

float StudioLights::Heading() {
    return currentLights ? ToEuler(currentLights->Rotation()).y : 0;
}

StudioLights::StudioLights() {
    currentLights = this;
}

} // namespace Orvex
