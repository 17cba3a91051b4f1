#pragma once

#include "platform/render/blit/BlitMaterial.h"

namespace Orvex::Bikes::View::Components {

/// One of the shaders in this folder, by name.
inline QString ShaderPath(const QString& aShader) {
    return ":/qt/qml/Orvex/Showroom/rendering/" + aShader + ".glsl";
}

/// Null when there is no such shader that the device can run.
inline std::shared_ptr<BlitMaterial> MakeMaterial(const QString& aShader) {
    return BlitMaterial::Load(ShaderPath(aShader));
}

} // namespace Orvex::Bikes::View::Components
