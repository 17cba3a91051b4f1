#pragma once

#include "platform/mvc/Notifier.h"

namespace Orvex {

/// Carries out one notification and is then gone: a callback it leaves behind must not capture `this`. It captures
/// the facade instead, under the facade's Guard().
class SimpleCommand : public Notifier {
public:
    virtual void Execute(const Notification& aNotification) = 0;
};

} // namespace Orvex
