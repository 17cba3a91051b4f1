#pragma once

#include "platform/render/blit/BlitMaterial.h"

namespace Orvex::Bikes::View::Components::Utils {

/// Blurs a picture into a smaller one with four-tap passes that reach farther each time.
class BlurEffect {
public:
    BlurEffect();

    /// Does nothing when the device cannot run the shader.
    void DoBlur(const RenderTexture& aSource, RenderTexture& aTarget);

    int Iterations = 3;
    float Spread = 0.6f;

private:
    void FourTapPass(const RenderTexture& aSource, RenderTexture& aTarget, Vector2 aTexels) const;

    std::shared_ptr<BlitMaterial> _Material;
    std::optional<RenderTexture> _Scratch;
};

} // namespace Orvex::Bikes::View::Components::Utils
