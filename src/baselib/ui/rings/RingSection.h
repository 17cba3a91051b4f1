#pragma once

#include "platform/math/Math.h"

namespace Vosk::StageLib::UI {

/// An arc of a ring, in a square from -1 to 1 with y up that is stretched over an element.
struct RingSection {
    bool operator==(const RingSection&) const = default;

    /// A point on an edge of the arc is outside, one on either circle inside.
    bool Contains(Orvex::Vector2 aPoint) const;

    float InnerRadius = 0.5f;
    float OuterRadius = 1;
    /// The share of a full turn that the section covers, centred on its direction.
    float FillAmount = 0.25f;
    /// Its direction, in turns clockwise from straight up.
    float Rotation = 0;
};

/// Whether aPoint lies in the wedge of aFillAmount turns that is centred on straight up.
bool IsInWedge(Orvex::Vector2 aPoint, float aFillAmount);

} // namespace Vosk::StageLib::UI
