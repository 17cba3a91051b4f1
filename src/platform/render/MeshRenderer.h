#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Node3D.h"
#include "platform/scene/Behaviour.h"

namespace Orvex {

/// A mesh and the material it wears.
struct Primitive {
    bool operator==(const Primitive&) const = default;

    std::shared_ptr<const Orvex::Mesh> Mesh;
    std::shared_ptr<Orvex::Material> Material;
};

/// Shows primitives at its Node3D while it is active and enabled.
class MeshRenderer : public Behaviour {
public:
    /// Every renderer that is active and enabled.
    static const std::vector<MeshRenderer*>& Visible();

    explicit MeshRenderer(std::vector<Primitive> aPrimitives) : _Primitives(std::move(aPrimitives)) {}
    ~MeshRenderer() override;

    Node3D& Node() const { return dynamic_cast<Node3D&>(*Object()); }
    const std::vector<Primitive>& Primitives() const { return _Primitives; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Primitive> _Primitives;
};

} // namespace Orvex
