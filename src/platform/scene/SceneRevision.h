#pragma once

#include <cstdint>

namespace Orvex::SceneRevision {

/// A count that moves on whenever the scene changes in a way that a look at it could see: an object switched, moved
/// in the tree or placed anew, a behaviour switched, a camera's lens, a material or a render setting changed. What a
/// look found holds while the count stays where it was then.
std::uint64_t Current();
void Advance();

/// Sets aPart, and moves the count on if that changes it.
template <class T>
void Set(T& aPart, const T& aValue) {
    if (aPart != aValue) {
        aPart = aValue;
        Advance();
    }
}

} // namespace Orvex::SceneRevision
