#pragma once

#include <functional>

namespace Vosk::StageLib::Utilities::Loading {

/// Takes the share of a load that is done, 0 to 1. May be empty.
using ProgressHandler = std::function<void(float aProgress)>;

} // namespace Vosk::StageLib::Utilities::Loading
