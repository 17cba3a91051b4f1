#pragma once

#include <span>

#include <QImage>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "platform/math/Math.h"

namespace Orvex {

/// Throws BundleError with the reason.
[[noreturn]] void Refuse(const std::string& aReason);

inline void Require(bool aCondition, const char* aReason) {
    if (!aCondition)
        Refuse(aReason);
}

/// The entry that an index in the file points at.
template <class T>
const T& At(const std::vector<T>& aList, int aIndex) {
    Require(aIndex >= 0 && size_t(aIndex) < aList.size(), "it refers to something that it does not hold");
    return aList[aIndex];
}

/// Refuses JSON that is too long or too deep to handle safely.
nlohmann::json ParseBundleJson(QByteArrayView aText);

/// A parsed .glb file, and the only way to its binary data. Nothing in the file is trusted: every range is checked,
/// and all that is unpacked counts against one budget, because a small file can name the same bytes many times.
class GlbFile {
public:
    explicit GlbFile(const QByteArray& aBytes);

    const tinygltf::Model& Document() const { return _Document; }

    /// An accessor's elements, all finite; missing components are those of (0, 0, 0, 1).
    std::vector<Vector4> ReadVectors(int aAccessor);
    std::vector<std::uint32_t> ReadIndices(int aAccessor);
    const QImage& ReadImage(int aImage);

private:
    struct Elements {
        const unsigned char* First;
        size_t Stride;
        size_t ComponentSize;
        int ComponentCount;
    };

    void Spend(size_t aBytes);
    std::span<const unsigned char> View(int aBufferView) const;
    Elements Locate(const tinygltf::Accessor& aAccessor) const;

    tinygltf::Model _Document;
    std::map<int, QImage> _Images;
    size_t _Budget = size_t(1) << 30;
};

} // namespace Orvex
