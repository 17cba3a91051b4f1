#pragma once

#include "baselib/math/CubicFunction.h"
#include "platform/math/Math.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// A pull that gives less the further it goes, and springs back when let go.
class RubberBand {
public:
    /// A third of a small pull, and never more than an eighth of aDistance, the distance to the bike.
    static Vector3 Stretch(const Vector3& aPull, float aDistance);

    /// Springs from aOffset back to zero. aViewHeight, at the bike, limits the speed at which it sets off.
    void Release(const Vector3& aOffset, const Vector3& aSpeed, float aViewHeight);

    Vector3 OffsetAt(float aTime) const;
    bool IsOver(float aTime) const { return _Axes[0].IsOver(aTime); }

private:
    std::array<Vosk::StageLib::Math::CubicMotion, 3> _Axes;
};

} // namespace Orvex::Bikes::View::Components::Cameras
