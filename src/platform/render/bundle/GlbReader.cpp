/*
 * Turns the bytes of a binary glTF file into render content by walking the parsed document in a
 * fixed order: materials, then one scene, then animations. The order matters, because primitives
 * look up materials by index and animation channels look up where their node landed. Each root
 * node of the scene starts a template, and a mesh is read once and reused by later nodes.
 * Geometry, placements and animation keys are mirrored along z on the way in.
 */
#include "platform/render/bundle/GlbReader.h"

#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/bundle/GlbSurface.h"

namespace Orvex {

namespace {

constexpr int MAX_NODE_DEPTH = 64;
constexpr size_t MAX_NODES = 20'000;
// Both drawing limits count uses, not meshes: a mesh of 3 primitives placed by 4 nodes adds 12.
constexpr size_t MAX_PRIMITIVES = 20'000;
constexpr size_t MAX_TRIANGLES = 20'000'000;

Placement ReadPlacement(const tinygltf::Node& aNode) {
    Placement local;
    // A full matrix takes precedence over the separate parts; without one, an absent part falls
    // back to zero, identity or one.
    if (aNode.matrix.size() == 16) {
        local = Placement(Matrix4(glm::make_mat4(aNode.matrix.data())));
    } else {
        local.Position = ToVector(aNode.translation, Vector3(0));
        local.Rotation = ToQuaternion(ToVector(aNode.rotation, Vector4(0, 0, 0, 1)));
        local.Scale = ToVector(aNode.scale, Vector3(1));
    }
    // Lengths are never negative, so infinities cannot cancel out in the sum, and a single NaN or
    // infinity in any part shows up here.
    Require(std::isfinite(glm::length(local.Position) + glm::length(local.Rotation) + glm::length(local.Scale)),
            "it has a number that is not finite");
    local.Position = Mirror(local.Position);
    local.Rotation = Mirror(local.Rotation);
    return local;
}

bool IsShared(const tinygltf::Material& aMaterial) {
    return aMaterial.extras.Has("shared") && aMaterial.extras.Get("shared").Get<bool>();
}

class GlbReader {
public:
    explicit GlbReader(const QByteArray& aBytes) : _File(aBytes), _Document(_File.Document()) {}

    BundleContent Read() && {
        ReadMaterials();
        // An unset default scene is -1, which the maximum turns into the first scene. A file
        // without scenes still yields its materials.
        if (!_Document.scenes.empty())
            ReadScene(At(_Document.scenes, std::max(_Document.defaultScene, 0)));
        // The channels of all animations are pooled, so a template ends up with at most one clip.
        for (const tinygltf::Animation& animation : _Document.animations)
            for (const tinygltf::AnimationChannel& channel : animation.channels)
                ReadChannel(channel, At(animation.samplers, channel.sampler));
        return std::move(_Content);
    }

private:
    // Where a node of the file landed. These are indices instead of pointers, because both vectors
    // grow while nodes are read.
    struct NodeAddress {
        size_t Template;
        size_t Node;
    };

    void ReadMaterials() {
        for (const tinygltf::Material& source : _Document.materials) {
            auto material = std::make_shared<Material>(QString::fromStdString(source.name), ReadSurface(_File, source));
            // A shared material is one object in both lists. The full list keeps the file's order,
            // since MaterialOf() looks it up by the file's index.
            if (IsShared(source))
                _Content.SharedMaterials.push_back(material);
            _Content.Materials.push_back(std::move(material));
        }
    }

    void ReadScene(const tinygltf::Scene& aScene) {
        _Content.Name = QString::fromStdString(aScene.name);
        for (const int node : aScene.nodes) {
            _Content.Templates.emplace_back();
            ReadNode(node, std::nullopt, 0);
        }
    }

    // Adds a node and its descendants depth first, so a parent precedes its children: a root with
    // children A and B, where A has a child C, gives the order root, A, C, B.
    void ReadNode(int aIndex, std::optional<size_t> aParent, int aDepth) {
        const tinygltf::Node& source = At(_Document.nodes, aIndex);
        auto& nodes = _Content.Templates.back().Nodes;
        const NodeAddress address{_Content.Templates.size() - 1, nodes.size()};
        // A second visit to the same node of the file means a cycle or two parents, and stops the
        // recursion here.
        Require(_Addresses.emplace(aIndex, address).second, "its nodes do not form a tree");
        Require(aDepth < MAX_NODE_DEPTH && _Addresses.size() <= MAX_NODES, "it has too many nodes");

        nodes.push_back({QString::fromStdString(source.name), aParent, ReadPlacement(source)});
        if (source.mesh >= 0)
            nodes.back().Primitives = UseMesh(source.mesh);
        for (const int child : source.children)
            ReadNode(child, address.Node, aDepth + 1);
    }

    const std::vector<Primitive>& UseMesh(int aIndex) {
        // Map entries do not move, so the returned reference outlives later insertions. The entry
        // stays empty when no primitive is a triangle list with positions.
        const auto [entry, isNew] = _Meshes.try_emplace(aIndex);
        if (isNew)
            for (const tinygltf::Primitive& source : At(_Document.meshes, aIndex).primitives)
                if (source.mode == TINYGLTF_MODE_TRIANGLES && source.attributes.contains("POSITION"))
                    entry->second.push_back({std::make_shared<Mesh>(ReadMesh(source)), MaterialOf(source)});

        _PrimitiveCount += entry->second.size();
        for (const Primitive& primitive : entry->second)
            _TriangleCount += primitive.Mesh->Indices.size() / 3;
        Require(_PrimitiveCount <= MAX_PRIMITIVES && _TriangleCount <= MAX_TRIANGLES, "it has too much to draw");
        return entry->second;
    }

    std::shared_ptr<Material> MaterialOf(const tinygltf::Primitive& aSource) const {
        return aSource.material < 0 ? _PlainMaterial : At(_Content.Materials, aSource.material);
    }

    Mesh ReadMesh(const tinygltf::Primitive& aSource) {
        Mesh mesh;
        // Positions have to be read first, because the later lists are measured against them. An
        // absent attribute leaves its list empty.
        const auto read = [&]<class T>(const char* aAttribute, std::vector<T>& aList) {
            const auto found = aSource.attributes.find(aAttribute);
            if (found == aSource.attributes.end())
                return;
            const std::vector<Vector4> values = _File.ReadVectors(found->second);
            aList.assign(values.begin(), values.end());
            Require(aList.size() == mesh.Positions.size(), "it has a mesh whose attributes differ in length");
        };
        read("POSITION", mesh.Positions);
        read("NORMAL", mesh.Normals);
        read("TEXCOORD_0", mesh.TextureCoordinates);
        read("COLOR_0", mesh.Colors);
        for (auto* list : {&mesh.Positions, &mesh.Normals})
            for (Vector3& vector : *list)
                vector = Mirror(vector);

        mesh.Indices = ReadTriangles(aSource, mesh.Positions.size());
        if (mesh.Normals.empty())
            mesh.ComputeNormals();
        return mesh;
    }

    std::vector<std::uint32_t> ReadTriangles(const tinygltf::Primitive& aSource, size_t aVertexCount) {
        std::vector<std::uint32_t> indices;
        if (aSource.indices >= 0) {
            indices = _File.ReadIndices(aSource.indices);
        } else {
            indices.resize(aVertexCount);
            std::iota(indices.begin(), indices.end(), 0);
        }
        Require(indices.size() % 3 == 0 && std::ranges::max(indices) < aVertexCount, "it has a broken triangle");
        // Mirroring has turned each triangle over.
        for (size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 2]);
        return indices;
    }

    void ReadChannel(const tinygltf::AnimationChannel& aChannel, const tinygltf::AnimationSampler& aSampler) {
        using enum AnimationTrack::Property;
        // The signs do for keys what Mirror() does for a resting pose: position (1, 2, 3) becomes
        // (1, 2, -3), and a rotation, stored as x, y, z, w, has x and y negated.
        static const std::map<std::string, std::pair<AnimationTrack::Property, Vector4>> targetsAndMirrors{
            {"translation", {Position, {1, 1, -1, 1}}},
            {"rotation", {Rotation, {-1, -1, 1, 1}}},
            {"scale", {Scale, {1, 1, 1, 1}}}};
        const auto target = targetsAndMirrors.find(aChannel.target_path);
        const auto address = _Addresses.find(aChannel.target_node);
        // Other target paths, and nodes outside the scene that was read, are skipped before their
        // keys are loaded.
        if (target == targetsAndMirrors.end() || address == _Addresses.end())
            return;

        AnimationTrack track = ReadKeys(aSampler);
        track.Node = address->second.Node;
        track.Target = target->second.first;
        // Mirroring is linear, so the same signs suit the tangents of cubic splines.
        for (Vector4& value : track.Values)
            value *= target->second.second;

        std::shared_ptr<AnimationClip>& clip = _Content.Templates[address->second.Template].Clip;
        if (!clip)
            clip = std::make_shared<AnimationClip>();
        clip->push_back(std::move(track));
    }

    AnimationTrack ReadKeys(const tinygltf::AnimationSampler& aSampler) {
        using enum AnimationTrack::Interpolation;
        AnimationTrack track{.Blend = aSampler.interpolation == "STEP"          ? Step
                                      : aSampler.interpolation == "CUBICSPLINE" ? CubicSpline
                                                                                : Linear,
                             .Values = _File.ReadVectors(aSampler.output)};
        for (const Vector4& time : _File.ReadVectors(aSampler.input))
            track.Times.push_back(time.x);
        // A cubic spline stores an in-tangent, a value and an out-tangent for each key, so 5 times
        // need 15 values; the other kinds need 5. Equal neighbouring times pass.
        Require(std::ranges::is_sorted(track.Times) &&
                    track.Values.size() == track.Times.size() * (track.Blend == CubicSpline ? 3 : 1),
                "it has a broken animation");
        return track;
    }

    GlbFile _File;
    // Refers into _File, which therefore has to be declared, and so built, first.
    const tinygltf::Model& _Document;
    BundleContent _Content;
    std::shared_ptr<Material> _PlainMaterial = std::make_shared<Material>(QString(), Surface{});
    std::map<int, std::vector<Primitive>> _Meshes;
    std::map<int, NodeAddress> _Addresses;
    size_t _PrimitiveCount = 0;
    size_t _TriangleCount = 0;
};

} // namespace

BundleContent ReadGlb(const QByteArray& aBytes) {
    return GlbReader(aBytes).Read();
}

} // namespace Orvex
