#pragma once

#include "tests/support/Driver.h"

#include "platform/ui/Button.h"

namespace Orvex::Testing {

/// A shown button's own click, without the pointer: these tests are about what a click does, and a busy machine can
/// take a tap for a hold.
inline void Click(const QString& aPath) {
    auto* button = qobject_cast<Button*>(FindShown(aPath));
    ASSERT_TRUE(button) << aPath.toStdString();
    button->OnClick();
    StepFrames();
}

} // namespace Orvex::Testing
