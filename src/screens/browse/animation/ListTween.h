#pragma once

#include "screens/browse/animation/StaggeredTween.h"

namespace Orvex::Bikes::View::Components::Animation {

/// Slides each element in from the side while fading it in, and back out. It moves the elements' offsets, so a row or
/// a column may place them.
class ListTween : public Orvex::Bikes::View::Components::Animation::StaggeredTween {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float animX MEMBER AnimX)
    Q_PROPERTY(float animInc MEMBER AnimInc)
    Q_PROPERTY(float animDampIn MEMBER AnimDampIn)
    Q_PROPERTY(float animDampOut MEMBER AnimDampOut)

public:
    /// Where an element is fully out, as a fraction of its parent's width.
    float AnimX = -0.3f;
    float AnimInc = 0.05f;
    float AnimDampIn = 0.95f;
    float AnimDampOut = 0.95f;

    void FadeIn(bool aImmediate) { Run(true, AnimInc, AnimDampIn, aImmediate, {}); }
    void FadeOut(Completion aOnComplete, bool aImmediate) {
        Run(false, AnimInc, AnimDampOut, aImmediate, std::move(aOnComplete));
    }

protected:
    Task Fade(FadeParams aParams) override;

private:
    void Apply(const FadeParams& aParams, float aProgress) const;
};

} // namespace Orvex::Bikes::View::Components::Animation
