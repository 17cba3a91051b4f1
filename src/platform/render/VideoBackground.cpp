/*
 * Keeps one shared texture for the whole process and raises TextureChanged only when a different
 * pointer arrives.
 */
#include "platform/render/VideoBackground.h"

namespace Orvex {

VideoBackground& VideoBackground::Instance() {
    static VideoBackground background;
    return background;
}

void VideoBackground::SetTexture(std::shared_ptr<RenderTexture> aTexture) {
    if (std::exchange(_Texture, aTexture) != aTexture)
        TextureChanged();
}

} // namespace Orvex
