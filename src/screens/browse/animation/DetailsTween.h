#pragma once

#include "screens/browse/animation/StaggeredTween.h"

namespace Orvex::Bikes::View::Components::Animation {

/// Fades each element from the opacity it has. Input and position are left alone.
class DetailsTween : public Orvex::Bikes::View::Components::Animation::StaggeredTween {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float offset MEMBER Offset)
    Q_PROPERTY(float offsetDamp MEMBER OffsetDamp)

public:
    float Offset = 0.05f;
    float OffsetDamp = 0.95f;

    void FadeIn(Completion aOnComplete, bool aImmediate) {
        Run(true, Offset, OffsetDamp, aImmediate, std::move(aOnComplete));
    }
    void FadeOut(Completion aOnComplete, bool aImmediate) {
        Run(false, Offset, OffsetDamp, aImmediate, std::move(aOnComplete));
    }

protected:
    Task Fade(FadeParams aParams) override;
};

} // namespace Orvex::Bikes::View::Components::Animation
