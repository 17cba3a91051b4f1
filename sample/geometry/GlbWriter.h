#pragma once

#include "sample/geometry/Mesh.h"

#include <QByteArray>
#include <QString>
#include <glm/gtc/quaternion.hpp>
#include <memory>

namespace tinygltf {
class Model;
}

namespace Orvex::Sample::Geometry {

struct Material {
    QString Name;
    Vec3 Colour{}; // linear
    float Metalness = 0;
    float Roughness = 0.5f;
    bool ClearCoat = false;
    float Opacity = 1;
    Vec3 Glow{};
    bool Shared = false; // gives way to the material of the same name in a bundle that this one depends on
};

struct Pose {
    Vec3 Position{};
    glm::quat Rotation{1, 0, 0, 0};
};

// A piece of an animated part: its shape, and where it is at each phase (0 to 1) of the loop.
struct MovingPiece {
    Mesh Shape;
    std::function<Pose(float)> PoseAt;
};

// Collects named top-level parts into one binary glTF file. Geometry is stored once, however many parts show it.
class GlbWriter {
public:
    struct StoredPrimitive {
        MaterialId Material;
        int Positions;
        int Normals;
        int Colours;
        int Indices;
    };
    using StoredMesh = std::vector<StoredPrimitive>;
    using Palette = std::function<Material(MaterialId)>;

    // aUnit is the length in metres of one unit of the meshes.
    GlbWriter(const QString& aSceneName, float aUnit);
    ~GlbWriter();

    // Materials of one name are one material.
    int AddMaterial(const Material& aMaterial);
    StoredMesh Store(const Mesh& aMesh);
    void AddPart(const QString& aName, const StoredMesh& aMesh, const Palette& aPalette);
    // aPlacement carries the pieces into the scene; it may scale them evenly and move them.
    void AddAnimatedPart(const QString& aName, const std::vector<MovingPiece>& aPieces, const glm::mat4& aPlacement,
                         float aSeconds, const Palette& aPalette);

    QByteArray Finish() const;

private:
    int AddNode(const QString& aName, const StoredMesh& aMesh, const Palette& aPalette);

    std::unique_ptr<tinygltf::Model> _Model;
    float _Unit;
};

} // namespace Orvex::Sample::Geometry
