#pragma once

namespace Orvex::Bikes::Model {

struct DeviceUtilities {
    /// No device that we run on cuts into the window.
    static constexpr bool HasScreenNotch() { return false; }
};

} // namespace Orvex::Bikes::Model
