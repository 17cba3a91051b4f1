#pragma once

#include <stdexcept>

namespace Orvex {

/// A file could not be written because the disk is full, or this process may not use more of it.
struct NoRoomException : std::runtime_error {
    NoRoomException() : runtime_error("No room left on the device") {}
};

} // namespace Orvex
