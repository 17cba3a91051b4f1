#pragma once

#include "baselib/math/CubicFunction.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The coasting of a pinch or a move, handed out as one step a frame.
class Glide {
public:
    /// Answers false for a release too slow to coast. aViewHeight is in the unit of aSpeed.
    bool Start(float aSpeed, float aViewHeight);

    /// The way covered since the last call.
    float Advance(float aTime);
    bool IsOver(float aTime) const { return _Motion.IsOver(aTime); }

private:
    Vosk::StageLib::Math::CubicMotion _Motion;
    float _Covered = 0;
};

} // namespace Orvex::Bikes::View::Components::Cameras
