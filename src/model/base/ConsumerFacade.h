#pragma once

#include "platform/mvc/Facade.h"

namespace Orvex::Bikes {

/// The key under which the configurator keeps its facade.
inline constexpr char FACADE_KEY[] = "Morvane";

/// A proxy of the configurator, for code that is neither proxy, mediator nor command; null when there is none.
template <class T>
T* FindProxy() {
    const Facade* facade = Facade::FindInstance(FACADE_KEY);
    return facade ? facade->RetrieveProxy<T>() : nullptr;
}

} // namespace Orvex::Bikes
