/*
 * Draws a quad under the picture after its camera has rendered, placed anew each time from the
 * camera's pitch, direction and distance from the origin.
 */
#include "showroom/rendering/ExploreBackgroundComponent.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/Rotation.h"
#include "showroom/rendering/Shaders.h"

namespace Orvex::Bikes::View::Components::ViewController {

Matrix4 ExploreBackgroundComponent::PlacementFor(const Camera& aCamera) {
    const Node3D& node = aCamera.Node();
    const Vector3 forward = node.Forward();
    // A share of a right angle, with the angle wrapped first: 350 degrees count as -10.
    const float pitch = DeltaAngle(0, ToEuler(node.Rotation()).x) / 90;
    // Shrinks from 1.25 at the origin to 0.9 at a distance of 7.
    const float size = SmoothStep(1.25f, 0.9f, glm::length(node.Position()) / 7);
    // Squared, so that looking either way along the x axis gives 1, and across it 0.
    const float alongBike = forward.x * forward.x;

    const Vector3 scale(size * (pitch + 2 + (0.5f - alongBike) * 0.35f) / std::clamp(aCamera.Aspect(), 0.5f, 1.8f),
                        size * (pitch + 2 + (1 - alongBike) * 0.15f), 0);
    const Vector3 offset(scale.x * 0.04f * forward.z, pitch * scale.y * 0.25f, 0);
    // The scale applies first, so the offset is not scaled with the quad.
    return glm::scale(glm::translate(Matrix4(1), offset), scale);
}

void ExploreBackgroundComponent::Start() {
    auto* camera = GetComponent<Camera>();
    if (!camera)
        return;
    camera->Invalidate();
    camera->PostRender.Add(this, [this, camera](RenderTexture& aPicture) {
        if (IsEnabled() && HasMaterial())
            Material->Draw(nullptr, aPicture, BlitBlend::Under, PlacementFor(*camera));
    });
}

bool ExploreBackgroundComponent::HasMaterial() {
    // Looks just once, so a missing shader is not loaded and warned of at each draw. A material
    // set later is still used.
    if (!Material && !std::exchange(_HasLookedForMaterial, true)) {
        Material = MakeMaterial("ExploreBackground");
        if (!Material)
            qWarning("No explore view material set.");
    }
    return Material != nullptr;
}

} // namespace Orvex::Bikes::View::Components::ViewController
