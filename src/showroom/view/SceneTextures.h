#pragma once

#include "showroom/rendering/BlurEffect.h"

namespace Orvex::Bikes::View::Components::Viewcontroller {

/// The texture that the scene is drawn into, and its blurred copy. Both are published as global textures, and are
/// only ever resized, never replaced.
class SceneTextures {
public:
    static constexpr char SCENE[] = "_SceneTex";
    static constexpr char BLURRED_SCENE[] = "_BlurredSceneTex";

    SceneTextures();

    /// Null until they are first made.
    const std::shared_ptr<RenderTexture>& Scene() const { return _Scene; }
    const std::shared_ptr<RenderTexture>& Blurred() const { return _Blurred; }

    /// Makes the scene texture one and a half times as large as the screen. True when that made or resized it.
    bool FitScreen();

    /// Makes the blurred copy of what the scene texture holds.
    void Blur();

private:
    std::shared_ptr<RenderTexture> _Scene;
    std::shared_ptr<RenderTexture> _Blurred;
    Utils::BlurEffect _BlurEffect;
};

} // namespace Orvex::Bikes::View::Components::Viewcontroller
