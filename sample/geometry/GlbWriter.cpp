/*
 * Builds a glTF model in memory and serialises it as binary. Store copies geometry into the
 * model's one buffer and returns accessor indices, which AddNode later ties to materials from a
 * palette, so one stored mesh can serve several parts in different colours. Nodes, meshes,
 * materials and accessors refer to each other by position in lists that are only appended to,
 * which keeps earlier indices valid. A StoredMesh therefore belongs to the writer that made it,
 * and Finish comes after the parts are added.
 */
#include "sample/geometry/GlbWriter.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <tiny_gltf.h>

namespace Orvex::Sample::Geometry {
namespace {

constexpr char CLEAR_COAT[] = "KHR_materials_clearcoat";
// Both ends of the loop get a key, so there are 96 equal intervals.
constexpr int KEY_COUNT = 97;

template <typename Item>
int Append(std::vector<Item>& aList, Item aItem) {
    aList.push_back(std::move(aItem));
    return static_cast<int>(aList.size()) - 1;
}

template <typename Element>
int AddAccessor(tinygltf::Model& aModel, const std::vector<Element>& aElements, int aType, int aTarget = 0,
                int aComponentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // All accessors share buffer 0, which the first call creates.
    auto& bytes = aModel.buffers.empty() ? aModel.buffers.emplace_back().data : aModel.buffers.front().data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = aElements.size() * sizeof(Element);
    view.target = aTarget;
    const auto* first = reinterpret_cast<const unsigned char*>(aElements.data());
    bytes.insert(bytes.end(), first, first + view.byteLength);
    // Pads to a multiple of four so that the next view starts aligned: three 16-bit indices take 6
    // bytes and are padded to 8. byteLength leaves the padding out.
    bytes.resize((bytes.size() + 3) / 4 * 4);

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(aModel.bufferViews, view);
    accessor.type = aType;
    accessor.componentType = aComponentType;
    // Makes readers map the bytes 0 to 255 onto 0 to 1. Here only the colours are stored as bytes.
    accessor.normalized = aComponentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    accessor.count = aElements.size();
    return Append(aModel.accessors, accessor);
}

template <typename Index>
int AddIndices(tinygltf::Model& aModel, const Mesh& aMesh, int aComponentType) {
    std::vector<Index> indices;
    for (const Triangle& triangle : aMesh.Triangles)
        indices.insert(indices.end(), triangle.Corners.begin(), triangle.Corners.end());
    return AddAccessor(aModel, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, aComponentType);
}

std::vector<double> Numbers(Vec3 aVector) {
    return {aVector.x, aVector.y, aVector.z};
}

// The mesh needs at least one triangle, and all its triangles must share a material, because only
// the first one is asked for it.
GlbWriter::StoredPrimitive StorePrimitive(tinygltf::Model& aModel, const Mesh& aMesh) {
    Path positions;
    Path normals;
    std::vector<glm::u8vec4> colours;
    for (const Vertex& vertex : aMesh.Vertices) {
        positions.push_back(vertex.Position);
        normals.push_back(vertex.Normal);
        // The conversion to bytes drops the fraction, so a light of 0.5 becomes 127. Light has to
        // lie within 0 to 1 to fit.
        colours.emplace_back(Vec3(255 * vertex.Light), 255);
    }
    constexpr int VERTICES = TINYGLTF_TARGET_ARRAY_BUFFER;
    // glTF reserves the highest value of an index type, so 16 bits serve up to 65534 vertices,
    // whose last index is 65533.
    const GlbWriter::StoredPrimitive primitive{
        aMesh.Triangles.front().Material, AddAccessor(aModel, positions, TINYGLTF_TYPE_VEC3, VERTICES),
        AddAccessor(aModel, normals, TINYGLTF_TYPE_VEC3, VERTICES),
        AddAccessor(aModel, colours, TINYGLTF_TYPE_VEC4, VERTICES, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE),
        positions.size() < 0xFFFF ? AddIndices<std::uint16_t>(aModel, aMesh, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
                                  : AddIndices<std::uint32_t>(aModel, aMesh, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)};
    // glTF requires the extent on position accessors.
    const Bounds bounds = aMesh.Extent();
    aModel.accessors[primitive.Positions].minValues = Numbers(bounds.Low);
    aModel.accessors[primitive.Positions].maxValues = Numbers(bounds.High);
    return primitive;
}

int AddKeyTimes(tinygltf::Model& aModel, float aSeconds) {
    std::vector<float> times;
    for (int key = 0; key < KEY_COUNT; ++key)
        times.push_back(aSeconds * key / (KEY_COUNT - 1));
    const int accessor = AddAccessor(aModel, times, TINYGLTF_TYPE_SCALAR);
    aModel.accessors[accessor].minValues = {times.front()};
    aModel.accessors[accessor].maxValues = {times.back()};
    return accessor;
}

void AddChannel(tinygltf::Animation& aAnimation, int aNode, const char* aPath, int aTimes, int aValues) {
    tinygltf::AnimationSampler sampler;
    sampler.input = aTimes;
    sampler.output = aValues;
    tinygltf::AnimationChannel& channel = aAnimation.channels.emplace_back();
    // A channel names its sampler by its index within this animation, not within the model.
    channel.sampler = Append(aAnimation.samplers, sampler);
    channel.target_node = aNode;
    channel.target_path = aPath;
}

} // namespace

GlbWriter::GlbWriter(const QString& aSceneName, float aUnit)
    : _Model(std::make_unique<tinygltf::Model>()), _Unit(aUnit) {
    _Model->asset.generator = "Orvex sample range";
    _Model->scenes.emplace_back().name = aSceneName.toStdString();
    _Model->defaultScene = 0;
}

// Defined here because the header only declares tinygltf::Model, and unique_ptr needs the full
// type to delete it.
GlbWriter::~GlbWriter() = default;

int GlbWriter::AddMaterial(const Material& aMaterial) {
    using tinygltf::Value;
    auto& materials = _Model->materials;
    // The first material stored under a name wins. A later one with the same name and other values
    // is ignored.
    const auto known = std::ranges::find(materials, aMaterial.Name.toStdString(), &tinygltf::Material::name);
    if (known != materials.end())
        return static_cast<int>(known - materials.begin());

    tinygltf::Material material;
    material.name = aMaterial.Name.toStdString();
    material.pbrMetallicRoughness.baseColorFactor = Numbers(aMaterial.Colour);
    material.pbrMetallicRoughness.baseColorFactor.push_back(aMaterial.Opacity);
    material.pbrMetallicRoughness.metallicFactor = aMaterial.Metalness;
    material.pbrMetallicRoughness.roughnessFactor = aMaterial.Roughness;
    material.emissiveFactor = Numbers(aMaterial.Glow);
    // Without this glTF treats the material as opaque and disregards the fourth colour component.
    if (aMaterial.Opacity < 1)
        material.alphaMode = "BLEND";
    if (aMaterial.ClearCoat) {
        material.extensions[CLEAR_COAT] =
            Value(Value::Object{{"clearcoatFactor", Value(1.0)}, {"clearcoatRoughnessFactor", Value(0.04)}});
        // Assigning the whole list keeps the entry single however many materials are coated. A
        // second extension would have to be added to the list instead.
        _Model->extensionsUsed = {CLEAR_COAT};
    }
    if (aMaterial.Shared)
        material.extras = Value(Value::Object{{"shared", Value(true)}});
    return Append(materials, material);
}

GlbWriter::StoredMesh GlbWriter::Store(const Mesh& aMesh) {
    Mesh scaled = aMesh;
    for (Vertex& vertex : scaled.Vertices)
        vertex.Position *= _Unit;
    // A glTF primitive has one material, so the mesh is split by material. Only ids found on
    // triangles are collected, so no split is empty, as StorePrimitive needs; a mesh without
    // triangles gives an empty result.
    std::set<MaterialId> materials;
    for (const Triangle& triangle : scaled.Triangles)
        materials.insert(triangle.Material);

    StoredMesh stored;
    for (const MaterialId material : materials)
        stored.push_back(StorePrimitive(*_Model, scaled.Filtered([&](MaterialId aId) { return aId == material; })));
    return stored;
}

void GlbWriter::AddPart(const QString& aName, const StoredMesh& aMesh, const Palette& aPalette) {
    _Model->scenes.front().nodes.push_back(AddNode(aName, aMesh, aPalette));
}

void GlbWriter::AddAnimatedPart(const QString& aName, const std::vector<MovingPiece>& aPieces,
                                const glm::mat4& aPlacement, float aSeconds, const Palette& aPalette) {
    tinygltf::Node part;
    tinygltf::Animation animation;
    part.name = animation.name = aName.toStdString();
    // One list of times serves the channels of all pieces.
    const int times = AddKeyTimes(*_Model, aSeconds);
    for (const MovingPiece& piece : aPieces) {
        Path positions;
        std::vector<glm::vec4> rotations;
        for (int key = 0; key < KEY_COUNT; ++key) {
            const auto [position, rotation] = piece.PoseAt(static_cast<float>(key) / (KEY_COUNT - 1));
            // The placement's offset goes into the key positions, while its scale is built into
            // the shape below. The rotation keys are left as the piece gives them, which holds
            // only while the placement does not turn anything and scales evenly.
            positions.push_back(Vec3(aPlacement * glm::vec4(position, 1)) * _Unit);
            // glTF stores quaternions as x, y, z, w, whereas the constructor of glm::quat takes w
            // first.
            rotations.emplace_back(rotation.x, rotation.y, rotation.z, rotation.w);
        }
        const QString name = aName + "_" + QString::number(part.children.size());
        const int node = AddNode(name, Store(piece.Shape.Transformed(glm::mat3(aPlacement))), aPalette);
        // The node rests at the first key, so a viewer that plays no animation shows the start of
        // the loop.
        _Model->nodes[node].translation = Numbers(positions.front());
        _Model->nodes[node].rotation = {rotations[0].x, rotations[0].y, rotations[0].z, rotations[0].w};
        AddChannel(animation, node, "translation", times, AddAccessor(*_Model, positions, TINYGLTF_TYPE_VEC3));
        AddChannel(animation, node, "rotation", times, AddAccessor(*_Model, rotations, TINYGLTF_TYPE_VEC4));
        part.children.push_back(node);
    }
    _Model->animations.push_back(animation);
    // Only the parent joins the scene's list; the pieces are reached as its children.
    _Model->scenes.front().nodes.push_back(Append(_Model->nodes, part));
}

QByteArray GlbWriter::Finish() const {
    std::ostringstream stream;
    // The last two arguments turn off indented JSON and turn on the binary container.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(_Model.get(), stream, false, true))
        throw std::runtime_error("The model could not be written as glTF");
    return QByteArray::fromStdString(stream.str());
}

int GlbWriter::AddNode(const QString& aName, const StoredMesh& aMesh, const Palette& aPalette) {
    tinygltf::Mesh mesh;
    for (const StoredPrimitive& stored : aMesh) {
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes = {
            {"POSITION", stored.Positions}, {"NORMAL", stored.Normals}, {"COLOR_0", stored.Colours}};
        primitive.indices = stored.Indices;
        // Looked up for each primitive, yet added once, since AddMaterial finds known names.
        primitive.material = AddMaterial(aPalette(stored.Material));
    }
    tinygltf::Node node;
    node.name = aName.toStdString();
    node.mesh = Append(_Model->meshes, mesh);
    return Append(_Model->nodes, node);
}

} // namespace Orvex::Sample::Geometry
