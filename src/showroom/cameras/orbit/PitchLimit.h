#pragma once

namespace Orvex::Bikes::View::Components::Cameras::PitchLimit {

inline constexpr float MAX_PITCH = 90;
/// The lowest pitch at rest. A drag can pull the camera a few degrees below it.
inline constexpr float MIN_PITCH_UNFORCED = 0;

/// The pitch shown for a dragged pitch: unchanged in the free range, giving less and less beyond either end.
float Limit(float aRawPitch);

/// The dragged pitch that shows as aPitch.
float Inverse(float aPitch);

/// Whether a drag may take the raw pitch there. Where the limit has gone flat it may only move back, so that the
/// camera answers at once when the finger turns round.
bool Accepts(float aRawPitch, float aCandidate);

} // namespace Orvex::Bikes::View::Components::Cameras::PitchLimit
