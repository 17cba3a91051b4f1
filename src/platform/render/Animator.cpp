/*
 * Advances a looping clock and writes each track's sample into the local transform of its node.
 */
#include "platform/render/Animator.h"

namespace Orvex {

Animator::Animator(std::shared_ptr<const AnimationClip> aClip, const std::vector<Node3D*>& aNodes)
    : _Clip(std::move(aClip)), _Nodes(aNodes.begin(), aNodes.end()) {
    // The longest track sets the loop; shorter ones hold their last value until it restarts.
    for (const AnimationTrack& track : *_Clip)
        _Duration = std::max(_Duration, track.Times.back());
}

void Animator::Rebind() {
    _Time = 0;
    Pose();
}

void Animator::Update() {
    // A clip whose keys all lie at time 0 has no length to wrap around and just holds its pose.
    if (_Duration > 0)
        _Time = Repeat(_Time + Time::Delta() * _Speed, _Duration);
    Pose();
}

void Animator::Pose() const {
    for (const AnimationTrack& track : *_Clip) {
        Node3D* node = _Nodes[track.Node];
        // The QPointer turns null when its node is destroyed; the other tracks play on.
        if (!node)
            continue;
        const Vector4 value = track.Sample(_Time);
        switch (track.Target) {
        case AnimationTrack::Property::Position:
            node->SetLocalPosition(value);
            break;
        case AnimationTrack::Property::Rotation:
            // Normalizes too, which a spline's blended rotation needs.
            node->SetLocalRotation(ToQuaternion(value));
            break;
        case AnimationTrack::Property::Scale:
            node->SetLocalScale(value);
            break;
        }
    }
}

} // namespace Orvex
