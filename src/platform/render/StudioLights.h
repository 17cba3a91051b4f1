#pragma once

#include "platform/render/Node3D.h"

namespace Orvex {

/// The studio's soft boxes. They stand as they should for a camera that looks along this node's heading, so under a
/// camera they follow it round the model. Without such a node they are set for a camera looking along +z.
class StudioLights : public Orvex::Node3D {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The heading in degrees of the node made last.
    static float Heading();

    StudioLights();
};

} // namespace Orvex
