#include "platform/scene/SceneRevision.h"

#include <atomic>

namespace Orvex::SceneRevision {

namespace {

// Materials are made on the workers that read bundles, and count as changes there too.
std::atomic<std::uint64_t> count = 0;

} // namespace

std::uint64_t Current() {
    return count.load(std::memory_order_relaxed);
}

void Advance() {
    count.fetch_add(1, std::memory_order_relaxed);
}

} // namespace Orvex::SceneRevision
