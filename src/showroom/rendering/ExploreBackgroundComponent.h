#pragma once

#include "platform/render/Camera.h"
#include "platform/render/blit/BlitMaterial.h"

namespace Orvex::Bikes::View::Components::ViewController {

/// Draws a quad behind the picture of its object's camera, which shifts and scales as the camera moves round the bike.
class ExploreBackgroundComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where the quad from -1 to 1 lies in a camera's picture.
    static Matrix4 PlacementFor(const Camera& aCamera);

    /// The packed "ExploreBackground" unless one is set before the first draw, which compiles it.
    std::shared_ptr<BlitMaterial> Material;

protected:
    void Start() override;

private:
    bool HasMaterial();

    bool _HasLookedForMaterial = false;
};

} // namespace Orvex::Bikes::View::Components::ViewController
