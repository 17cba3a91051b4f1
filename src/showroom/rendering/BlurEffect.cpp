/*
 * Draws the source into the target's size with one pass, then blurs it to and fro between the
 * target and a scratch texture of the same size. The shader and the scratch texture are kept for
 * the next blur.
 */
#include "showroom/rendering/BlurEffect.h"

#include <QFile>

#include "showroom/rendering/Shaders.h"

namespace Orvex::Bikes::View::Components::Utils {

namespace {

constexpr char SHADER[] = "BlurEffectConeTap";

} // namespace

BlitMaterial* BlurEffect::Material() {
    // An empty optional means not tried yet, a null pointer inside it that loading failed. So a
    // failure is warned of once, not at each blur.
    if (!_Material) {
        _Material = MakeMaterial(SHADER);
        if (!*_Material)
            qWarning(QFile::exists(ShaderPath(SHADER)) ? "Blur shader is not supported" : "Could not find blur shader");
    }
    return _Material->get();
}

void BlurEffect::DoBlur(const RenderTexture& aSource, RenderTexture& aTarget) {
    if (!Material())
        return;
    if (!_Scratch || _Scratch->Size() != aTarget.Size())
        _Scratch.emplace(aTarget.Size());

    // Each pass swaps the two, so an odd number of them starts in the scratch texture to end in the target.
    RenderTexture* from = &aTarget;
    RenderTexture* to = &*_Scratch;
    // With 3 iterations the source goes to the scratch texture, then on to target, scratch and
    // target.
    if (Iterations % 2 == 1)
        std::swap(from, to);

    FourTapPass(aSource, *from, {1, 1});
    for (int pass = 0; pass < Iterations; ++pass) {
        // With a spread of 0.6 the offsets are 0.5, 1.1 and 1.7. The width is weighted by the
        // aspect ratio, so that after the division in FourTapPass both parts of _Offset are offset
        // / height.
        const float offset = Spread * float(pass) + 0.5f;
        FourTapPass(*from, *to, {offset * float(from->Width()) / float(from->Height()), offset});
        std::swap(from, to);
    }
}

void BlurEffect::FourTapPass(const RenderTexture& aSource, RenderTexture& aTarget, Vector2 aTexels) {
    Material()->Set("_Offset", aTexels / Vector2(aSource.Width(), aSource.Height()));
    Material()->Draw(&aSource, aTarget);
}

} // namespace Orvex::Bikes::View::Components::Utils
