/*
 * Paints backdrops as sums of soft elliptical glows over the brand's black. The two public
 * functions only choose the glows; Lit adds them up for each pixel. Its noise starts from the same
 * default seed on each call, so equal arguments give equal pictures.
 */
#include "sample/studio/Backdrop.h"

#include "sample/studio/Brand.h"

#include <random>

namespace Orvex::Sample {
namespace {

constexpr glm::vec3 COOL_LIGHT(0.92f, 0.96f, 1.08f);

struct Glow {
    glm::vec2 Centre;
    glm::vec2 Radius;
    /// Added at the centre, in steps of 1/255.
    glm::vec3 Light;

    // A Gaussian: 37% of the light is left one radius from the centre, 2% at two. Neither radius
    // may be zero, as both divide.
    glm::vec3 At(glm::vec2 aPoint) const {
        const glm::vec2 offset = (aPoint - Centre) / Radius;
        return Light * std::exp(-glm::dot(offset, offset));
    }
};

QImage Lit(QSize aSize, std::initializer_list<Glow> aGlows) {
    QImage picture(aSize, QImage::Format_RGB32);
    // Gradients this dark would show bands without a little grain.
    std::minstd_rand grain;
    for (int y = 0; y < aSize.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < aSize.width(); ++x) {
            glm::vec3 light(Brand::BLACK.red(), Brand::BLACK.green(), Brand::BLACK.blue());
            for (const Glow& glow : aGlows)
                light += glow.At({x, y});
            // Conversion to integers drops fractions, so noise below 1 goes in first: 13.25
            // becomes 14 in a quarter of the pixels and 13 in the rest. The cap keeps qRgb from
            // wrapping past 255.
            const glm::ivec3 level = glm::min(light + float(grain() % 256) / 256, 255.f);
            row[x] = qRgb(level.r, level.g, level.b);
        }
    }
    return picture;
}

} // namespace

QImage Backdrop(QSize aSize, const QRectF& aSubject, const QColor& aTint) {
    // Every radius scales with the subject's width: at 600 pixels the floor's pool reaches 408
    // sideways but only 60 up and down.
    const auto length = float(aSubject.width());
    const glm::vec2 middle(aSubject.center().x(), aSubject.center().y());
    const glm::vec2 floor(middle.x, aSubject.bottom() - 0.03f * length);
    const glm::vec3 tint(aTint.redF(), aTint.greenF(), aTint.blueF());
    return Lit(aSize, {{middle, length * glm::vec2(0.55f, 0.36f), 44.f * COOL_LIGHT},
                       {middle, length * glm::vec2(0.85f, 0.6f), 26.f * tint},
                       {floor, length * glm::vec2(0.68f, 0.1f), 42.f * COOL_LIGHT}});
}

QImage CloseUpBackdrop(QSize aSize) {
    const glm::vec2 size(aSize.width(), aSize.height());
    return Lit(aSize, {{size * 0.5f, size * 0.62f, 66.f * COOL_LIGHT}});
}

} // namespace Orvex::Sample
