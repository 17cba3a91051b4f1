/*
 * Publishes the latest instance, and on each Update raises the back key event before counting the
 * frame.
 */
#include "model/state/BaseApplicationBehaviour.h"

#include "platform/device/Screen.h"

namespace Orvex::Bikes {

namespace {
QPointer<BaseApplicationBehaviour> theInstance;
}

BaseApplicationBehaviour::BaseApplicationBehaviour() {
    theInstance = this;
}

BaseApplicationBehaviour* BaseApplicationBehaviour::Instance() {
    return theInstance;
}

void BaseApplicationBehaviour::Start() {
    _Frames = 0;
    _LastInterval = Time::Now();
}

void BaseApplicationBehaviour::Update() {
    if (Screen::IsBackPressed())
        OnHardBackButtonPressed();
    CountFrame();
}

void BaseApplicationBehaviour::CountFrame() {
    ++_Frames;
    const double now = Time::Now();
    if (now <= _LastInterval + _UpdateInterval)
        return;
    // Divides by the time really elapsed, not by _UpdateInterval: 31 frames in 0.51 s give about
    // 60.8.
    _Fps = static_cast<float>(_Frames / (now - _LastInterval));
    _Frames = 0;
    _LastInterval = now;
}

} // namespace Orvex::Bikes
