#pragma once

#include "platform/render/AnimationTrack.h"
#include "platform/render/Node3D.h"
#include "platform/scene/Behaviour.h"

namespace Orvex {

/// Plays a clip in a loop on its object and the nodes below it.
class Animator : public Behaviour {
public:
    Animator(std::shared_ptr<const AnimationClip> aClip, const std::vector<Node3D*>& aNodes);

    float Speed() const { return _Speed; }
    void SetSpeed(float aSpeed) { _Speed = aSpeed; }

    /// Goes back to the first frame.
    void Rebind();

protected:
    void Update() override;

private:
    void Pose() const;

    std::shared_ptr<const AnimationClip> _Clip;
    std::vector<QPointer<Node3D>> _Nodes;
    float _Duration = 0;
    float _Time = 0;
    float _Speed = 1;
};

} // namespace Orvex
