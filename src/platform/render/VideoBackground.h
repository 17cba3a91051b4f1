#pragma once

#include "platform/render/RenderTexture.h"

namespace Orvex {

/// Where tracking publishes the device camera's picture for the 3D view.
class VideoBackground {
public:
    static VideoBackground& Instance();

    /// Null while the camera is off.
    const std::shared_ptr<RenderTexture>& Texture() const { return _Texture; }
    void SetTexture(std::shared_ptr<RenderTexture> aTexture);

    Event<> TextureChanged;
    /// The picture's size or its lens has changed.
    Event<> ConfigurationChanged;

private:
    std::shared_ptr<RenderTexture> _Texture;
};

} // namespace Orvex
