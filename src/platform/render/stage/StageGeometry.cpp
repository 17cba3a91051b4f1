/*
 * Turns a mesh into the vertex and index buffers that Qt Quick 3D draws. The constructor adds up
 * the attribute layout first, because Interleave needs the resulting stride. Positions and normals
 * pass through Mirror on the way, so Wind has to choose the corner order to match.
 */
#include "platform/render/stage/StageGeometry.h"

#include "platform/render/stage/Handedness.h"

namespace Orvex {

namespace {

template <class T>
void Append(QByteArray& aBytes, const T& aValue) {
    aBytes.append(reinterpret_cast<const char*>(&aValue), sizeof aValue);
}

// Writes the attributes in the order in which the constructor declares them; the two must agree
// byte for byte. Normals, and texture coordinates and colours where there are any, need one entry
// for each position.
QByteArray Interleave(const Mesh& aMesh, int aStride) {
    QByteArray bytes;
    bytes.reserve(qsizetype(aMesh.Positions.size()) * aStride);
    for (size_t i = 0; i < aMesh.Positions.size(); ++i) {
        Append(bytes, Mirror(aMesh.Positions[i]));
        Append(bytes, Mirror(aMesh.Normals[i]));
        // Every mesh gets every attribute: each different layout would be another shader to compile.
        Append(bytes, aMesh.TextureCoordinates.empty() ? Vector2(0) : aMesh.TextureCoordinates[i]);
        Append(bytes, aMesh.Colors.empty() ? Vector4(1) : aMesh.Colors[i]);
    }
    return bytes;
}

QByteArray Wind(const Mesh& aMesh, bool aIsReversed) {
    QByteArray bytes;
    bytes.reserve(qsizetype(aMesh.Indices.size()) * qsizetype(sizeof(std::uint32_t)));
    // Reversed, corners 0, 1, 2 are written as 2, 1, 0. One or two indices left over at the end
    // are dropped.
    for (size_t i = 0; i + 2 < aMesh.Indices.size(); i += 3)
        for (const size_t corner : {0, 1, 2})
            Append(bytes, aMesh.Indices[i + (aIsReversed ? 2 - corner : corner)]);
    return bytes;
}

} // namespace

StageGeometry::StageGeometry(const Mesh& aMesh, bool aIsMirrored) {
    const std::pair<Attribute::Semantic, int> layout[] = {{Attribute::PositionSemantic, sizeof(Vector3)},
                                                          {Attribute::NormalSemantic, sizeof(Vector3)},
                                                          {Attribute::TexCoord0Semantic, sizeof(Vector2)},
                                                          {Attribute::ColorSemantic, sizeof(Vector4)}};
    // With four-byte floats the offsets come to 0, 12, 24 and 32, and the stride to 48.
    int offset = 0;
    for (const auto& [semantic, size] : layout) {
        addAttribute(semantic, offset, Attribute::F32Type);
        offset += size;
    }
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setStride(offset);
    setVertexData(Interleave(aMesh, offset));
    // Mirror already turns the triangles inside out, so the plain mesh is reversed; under a
    // mirroring transform the two flips cancel out.
    setIndexData(Wind(aMesh, !aIsMirrored));

    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high = -low;
    for (const Vector3& position : aMesh.Positions) {
        low = glm::min(low, Mirror(position));
        high = glm::max(high, Mirror(position));
    }
    setBounds({low.x, low.y, low.z}, {high.x, high.y, high.z});
}

} // namespace Orvex
