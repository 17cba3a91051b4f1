#pragma once

#include "baselib/animation/Easing.h"
#include "platform/async/Task.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components {

/// Lets a decorative line grow from its pivot, shortly after its view has begun to show. It is all but drawn after
/// aEaseSeconds, and complete after a second.
inline Task DrawLine(Element* aLine, float aEaseSeconds) {
    aLine->SetLocalScale({0, 1});
    co_await Seconds(0.3f);
    co_await Animate(1, [=](float aTime) {
        aLine->SetLocalScale({Vosk::StageLib::Animation::Easing::expoOut(aTime / aEaseSeconds), 1});
    });
    aLine->SetLocalScale({1, 1});
}

} // namespace Orvex::Bikes::View::Components
