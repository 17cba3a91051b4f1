/*
 * Turns binary glTF into vectors, indices and pictures, and throws BundleError for what it does
 * not accept. The constructor checks the chunk layout and the JSON before tinygltf parses the same
 * bytes. The read methods then go through View, which bounds a buffer view, and, for accessors,
 * Locate, which checks the element layout within it. Spend charges the unpacked size before the
 * result is allocated; the budget is not refilled, so it limits the sum of all reads from one
 * GlbFile.
 */
#include "platform/render/bundle/GlbFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/render/bundle/AssetBundle.h"

namespace Orvex {

namespace {

constexpr qsizetype MAX_JSON_BYTES = 16 << 20;
constexpr int MAX_JSON_DEPTH = 32;
constexpr int MAX_PICTURE_SIDE = 8192;

constexpr qsizetype HEADER_BYTES = 12;
constexpr qsizetype CHUNK_HEADER_BYTES = 8;

/// Checks that the chunks fill the file exactly, and answers the first.
QByteArrayView JsonChunkOf(const QByteArray& aBytes) {
    const auto wordAt = [&](qsizetype aOffset) {
        Require(aOffset + 4 <= aBytes.size(), "it is cut short");
        return qsizetype(qFromLittleEndian<quint32>(aBytes.constData() + aOffset));
    };
    Require(aBytes.startsWith("glTF") && wordAt(4) == 2, "it is not binary glTF 2");
    // A JSON chunk of 100 bytes and a binary one of 200 move end from 12 to 120 to 328, which must
    // equal both the file's size and the length in its header. A file with a header alone fails in
    // wordAt, as at least one chunk is read.
    qsizetype end = HEADER_BYTES;
    do
        end += CHUNK_HEADER_BYTES + wordAt(end);
    while (end < aBytes.size());
    Require(end == aBytes.size() && end == wordAt(8), "its length is not what it says");
    return QByteArrayView(aBytes).sliced(HEADER_BYTES + CHUNK_HEADER_BYTES, wordAt(HEADER_BYTES));
}

void RequireSelfContained(const nlohmann::json& aDocument) {
    // Even a data URI is refused. This has to run before tinygltf loads the document, since that
    // is when it would resolve URIs.
    for (const char* list : {"buffers", "images"})
        for (const nlohmann::json& entry : aDocument.value(list, nlohmann::json::array()))
            Require(!entry.contains("uri"), "it points outside itself");
    Require(aDocument.value("buffers", nlohmann::json::array()).size() <= 1, "it has more than one buffer");
}

/// Pictures are decoded later, from checked ranges.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

template <class T>
float ReadComponent(const unsigned char* aBytes, bool aIsNormalized) {
    const auto value = float(qFromUnaligned<T>(aBytes));
    // A signed byte of -128 gives -128 / 127, just below -1, and is raised to -1; an unsigned 255
    // gives exactly 1.
    return aIsNormalized ? std::max(value / float(std::numeric_limits<T>::max()), -1.0f) : value;
}

float ReadComponent(const unsigned char* aBytes, const tinygltf::Accessor& aAccessor) {
    switch (aAccessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return qFromUnaligned<float>(aBytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadComponent<std::int8_t>(aBytes, aAccessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadComponent<std::uint8_t>(aBytes, aAccessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadComponent<std::int16_t>(aBytes, aAccessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadComponent<std::uint16_t>(aBytes, aAccessor.normalized);
    // Unsigned 32-bit components end up here too; ReadIndices accepts them because it copies bytes
    // instead of converting.
    default:
        Refuse("it has an unknown kind of number");
    }
}

} // namespace

void Refuse(const std::string& aReason) {
    throw BundleError("The bundle cannot be used: " + aReason);
}

nlohmann::json ParseBundleJson(QByteArrayView aText) {
    Require(aText.size() <= MAX_JSON_BYTES, "its JSON is too long");
    // The callback runs during parsing, so deep nesting stops the parser early. Its BundleError is
    // not a JSON exception and keeps its own reason in AssetBundle::Read.
    return nlohmann::json::parse(aText.begin(), aText.end(), [](int aDepth, auto, auto&) {
        Require(aDepth <= MAX_JSON_DEPTH, "its JSON is nested too deeply");
        return true;
    });
}

GlbFile::GlbFile(const QByteArray& aBytes) {
    RequireSelfContained(ParseBundleJson(JsonChunkOf(aBytes)));
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    std::string error;
    std::string warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(aBytes.constData());
    // The loader's message may span lines and quote the file, so it is reduced to one line of at
    // most 200 characters.
    if (!loader.LoadBinaryFromMemory(&_Document, &error, &warning, bytes, unsigned(aBytes.size())))
        Refuse(QString::fromStdString(error).simplified().left(200).toStdString());
}

std::vector<Vector4> GlbFile::ReadVectors(int aAccessor) {
    const tinygltf::Accessor& accessor = At(_Document.accessors, aAccessor);
    const Elements elements = Locate(accessor);
    Spend(accessor.count * sizeof(Vector4));
    std::vector<Vector4> vectors(accessor.count, Vector4(0, 0, 0, 1));
    for (size_t i = 0; i < vectors.size(); ++i) {
        for (int axis = 0; axis < elements.ComponentCount; ++axis) {
            // For tightly packed vectors of three floats the stride is 12, so y of element 2 lies
            // at 2 * 12 + 1 * 4 = 28, and w keeps its 1.
            vectors[i][axis] =
                ReadComponent(elements.First + i * elements.Stride + axis * elements.ComponentSize, accessor);
            Require(std::isfinite(vectors[i][axis]), "it has a number that is not finite");
        }
    }
    return vectors;
}

std::vector<std::uint32_t> GlbFile::ReadIndices(int aAccessor) {
    const tinygltf::Accessor& accessor = At(_Document.accessors, aAccessor);
    const Elements elements = Locate(accessor);
    Spend(accessor.count * sizeof(std::uint32_t));
    std::vector<std::uint32_t> indices(accessor.count);
    // The file and every machine that this runs on put the lowest byte first.
    for (size_t i = 0; i < indices.size(); ++i)
        std::memcpy(&indices[i], elements.First + i * elements.Stride, elements.ComponentSize);
    return indices;
}

const QImage& GlbFile::ReadImage(int aImage) {
    // A picture is decoded and charged once; later calls return the stored one. Map entries do not
    // move, so the reference stays valid as long as this GlbFile. A failed read leaves a null
    // entry, and the next call tries again.
    QImage& picture = _Images[aImage];
    if (!picture.isNull())
        return picture;
    const auto view = View(At(_Document.images, aImage).bufferView);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(view.data()), qsizetype(view.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    // Without this, Qt could choose another decoder by looking at the contents.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    Require(!size.isEmpty(), "it has a picture that cannot be read");
    Require(std::max(size.width(), size.height()) <= MAX_PICTURE_SIDE, "it has a picture that is too large");
    // The size comes from the picture's header, so the cost is charged before any pixels are
    // decoded. At 8192 by 8192 that is 256 MiB, a quarter of the initial budget.
    Spend(size_t(4) * size.width() * size.height());
    picture = reader.read().convertToFormat(QImage::Format_RGBA8888);
    Require(!picture.isNull(), "it has a picture that cannot be read");
    return picture;
}

void GlbFile::Spend(size_t aBytes) {
    Require(aBytes <= _Budget, "it unpacks to too much");
    _Budget -= aBytes;
}

std::span<const unsigned char> GlbFile::View(int aBufferView) const {
    const tinygltf::BufferView& view = At(_Document.bufferViews, aBufferView);
    const std::span buffer(At(_Document.buffers, view.buffer).data);
    // Subtracting avoids the overflow that offset + length could have. In a buffer of 100 bytes,
    // offset 90 leaves 10, so a length of 20 is refused.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "it has a range outside its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

GlbFile::Elements GlbFile::Locate(const tinygltf::Accessor& aAccessor) const {
    const int componentSize = tinygltf::GetComponentSizeInBytes(aAccessor.componentType);
    const int componentCount = tinygltf::GetNumComponentsInType(aAccessor.type);
    Require(componentSize > 0 && componentSize <= 4 && componentCount > 0 && componentCount <= 4 &&
                !aAccessor.sparse.isSparse,
            "it has an unknown kind of data");

    const auto view = View(aAccessor.bufferView);
    const size_t size = size_t(componentSize) * componentCount;
    // A byteStride of 0 means tightly packed, so the element's own size is used. View has already
    // checked the index used here.
    const size_t stride = std::max(_Document.bufferViews[aAccessor.bufferView].byteStride, size);
    // The last element needs only its size, not a full stride: 3 elements of 12 bytes at stride 16
    // need 2 * 16 + 12 = 44 bytes. The earlier conditions keep count - 1 and the subtraction from
    // wrapping below zero, so their order matters.
    Require(aAccessor.count > 0 && aAccessor.count <= view.size() && aAccessor.byteOffset <= view.size() &&
                (aAccessor.count - 1) * stride + size <= view.size() - aAccessor.byteOffset,
            "it has data outside its range");
    return {view.data() + aAccessor.byteOffset, stride, size_t(componentSize), componentCount};
}

} // namespace Orvex
