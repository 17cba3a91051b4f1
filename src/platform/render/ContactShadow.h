#pragma once

#include "platform/render/MeshRenderer.h"

namespace Orvex {

/// Lays the soft shadow of everything shown under a caster on the floor, y = 0: dark and sharp where the caster
/// touches it, faint and wide where it is high above. It is worked out again when the caster's parts change.
///
/// It belongs on a Node3D at the world's origin, to which it adds a MeshRenderer.
class ContactShadow : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Node3D* caster READ Caster WRITE SetCaster)

public:
    Node3D* Caster() const { return _Caster; }
    void SetCaster(Node3D* aCaster) {
        _Caster = aCaster;
        _RefreshedAtSceneRevision.reset();
    }

    /// The shadow's own material.
    Orvex::Material& Material() const { return *_Material; }

    /// Follows a change of the caster now, for a camera that renders before the frame's updates are over.
    void Refresh();

protected:
    void Awake() override;
    void LateUpdate() override { Refresh(); }

private:
    QPointer<Node3D> _Caster;
    std::vector<QPointer<MeshRenderer>> _Parts;
    std::optional<std::uint64_t> _RefreshedAtSceneRevision;
    std::shared_ptr<Orvex::Material> _Material = std::make_shared<Orvex::Material>(
        "ContactShadow", Surface{.BaseColor = Vector4(0), .AlphaMode = Surface::Alpha::Blend, .IsUnlit = true});
};

} // namespace Orvex
