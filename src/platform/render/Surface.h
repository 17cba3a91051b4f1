#pragma once

#include <QImage>

#include "platform/math/Math.h"

namespace Orvex {

/// A picture laid over a mesh; unused while the picture is null.
struct SurfaceMap {
    enum class Wrap { ClampToEdge, MirroredRepeat, Repeat };

    QImage Picture;
    Wrap WrapU = Wrap::Repeat;
    Wrap WrapV = Wrap::Repeat;
};

/// How a material looks, in the metal-rough model of glTF. Colours are linear.
struct Surface {
    enum class Alpha { Opaque, Mask, Blend };

    Vector4 BaseColor{1};
    float Metalness = 0;
    float Roughness = 1;
    float Clearcoat = 0;
    float ClearcoatRoughness = 0;
    Vector3 Emission{0};
    Alpha AlphaMode = Alpha::Opaque;
    float AlphaCutoff = 0.5f;
    float NormalStrength = 1;
    bool IsDoubleSided = false;
    bool IsUnlit = false;

    SurfaceMap BaseColorMap;
    SurfaceMap MetalRoughnessMap;
    SurfaceMap NormalMap;
    SurfaceMap OcclusionMap;
    SurfaceMap EmissionMap;
    SurfaceMap ClearcoatMap;
    SurfaceMap ClearcoatRoughnessMap;
    SurfaceMap ClearcoatNormalMap;
};

} // namespace Orvex
