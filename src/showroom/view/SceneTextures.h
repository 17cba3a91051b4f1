#pragma once

#include "showroom/rendering/BlurEffect.h"

namespace Orvex::Bikes::View::Components::Viewcontroller {

/// The texture that the scene is drawn into, and its blurred copy. Both are published as global textures, and are
/// only ever resized, never replaced.
class SceneTextures {
public:
    static constexpr char SCENE[] = "_SceneTex";
    static constexpr char BLURRED_SCENE[] = "_BlurredSceneTex";
    /// The shader keyword under which a picture that mixes in the blurred copy asks for it. While none does, the
    /// copy is not made: the blur costs a good part of a frame.
    static constexpr char BLUR_SHOWN[] = "BLURRED_SCENE_SHOWN";

    SceneTextures();

    /// Null until they are first made.
    const std::shared_ptr<RenderTexture>& Scene() const { return _Scene; }
    const std::shared_ptr<RenderTexture>& Blurred() const { return _Blurred; }

    /// Makes the scene texture one and a half times as large as the screen. True when that made or resized it.
    bool FitScreen();

    /// Makes the blurred copy of what the scene texture holds, while something shows it.
    void Blur();
    /// Blurs a scene that was drawn while nothing showed the copy, once something does.
    void CatchUp();

private:
    std::shared_ptr<RenderTexture> _Scene;
    std::shared_ptr<RenderTexture> _Blurred;
    Utils::BlurEffect _BlurEffect;
    /// The scene's revision that the blurred copy was made from.
    std::uint64_t _BlurredRevision = 0;
    /// The revisions of the scene texture and of the scene when the blur was last caught up with.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> _CaughtUpAt;
};

} // namespace Orvex::Bikes::View::Components::Viewcontroller
