#pragma once

#include "platform/render/blit/BlitMaterial.h"

namespace Orvex::Bikes::View::Components::Utils {

/// Blurs a picture into a smaller one with four-tap passes that reach farther each time. Its shader is compiled at
/// the first blur, so that a screen that never blurs does not wait for it.
class BlurEffect {
public:
    /// Does nothing when the device cannot run the shader.
    void DoBlur(const RenderTexture& aSource, RenderTexture& aTarget);

    int Iterations = 3;
    float Spread = 0.6f;

private:
    /// Null when the shader cannot run.
    BlitMaterial* Material();
    void FourTapPass(const RenderTexture& aSource, RenderTexture& aTarget, Vector2 aTexels);

    std::optional<std::shared_ptr<BlitMaterial>> _Material;
    std::optional<RenderTexture> _Scratch;
};

} // namespace Orvex::Bikes::View::Components::Utils
