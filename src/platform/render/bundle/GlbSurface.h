#pragma once

#include "platform/render/Surface.h"
#include "platform/render/bundle/GlbFile.h"

namespace Orvex {

/// A list of numbers from the file as a vector, or aDefault when it has another length.
template <class Vector>
Vector ToVector(const std::vector<double>& aNumbers, Vector aDefault) {
    if (aNumbers.size() == size_t(Vector::length()))
        for (int i = 0; i < Vector::length(); ++i)
            aDefault[i] = float(aNumbers[i]);
    return aDefault;
}

Surface ReadSurface(GlbFile& aFile, const tinygltf::Material& aMaterial);

} // namespace Orvex
