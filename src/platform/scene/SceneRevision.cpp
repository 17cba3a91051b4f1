#include "platform/scene/SceneRevision.h"

namespace Orvex::SceneRevision {

namespace {

std::uint64_t count = 0;

} // namespace

std::uint64_t Current() {
    return count;
}

void Advance() {
    ++count;
}

} // namespace Orvex::SceneRevision
