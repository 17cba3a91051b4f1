#pragma once

#include <QQuick3DGeometry>

#include "platform/render/Mesh.h"

namespace Orvex {

/// A mesh in the renderer's form.
class StageGeometry : public QQuick3DGeometry {
public:
    /// A mesh under a mirroring transform needs its triangles wound the other way to keep its outside out.
    StageGeometry(const Mesh& aMesh, bool aIsMirrored);
};

} // namespace Orvex
