#pragma once

#include "model/sharing/ShareImageVO.h"

#include <QImage>

namespace Orvex::Bikes::View::Components {

/// The share picture's size for a screen of aScreen pixels: the same shape, no side above 2048 pixels.
QSize ShareImageSize(QSize aScreen);

/// Where the logo goes in a share picture of aPicture pixels: 40 pixels in and 20 down from the top left, a fifth of
/// the picture's height, in the logo's proportions.
QRect LogoPlace(QSize aPicture, QSizeF aLogo);

/// How a share picture is made, besides its camera.
struct ShareLook {
    /// Outside AR the backdrop lies behind the bike; in AR the camera draws the device's video itself.
    bool IsOverBackdrop = true;
    /// A packed fragment shader that the picture is copied through; empty for none.
    QString PostEffectShader;
    /// A packed picture, such as an SVG, for the top left; empty for none.
    QString LogoPath;
};

/// Renders aRequest's camera, from its viewpoint when it has one, into an RGB picture of ShareImageSize(aScreen),
/// and leaves the camera as it was. Null with a warning when there is no camera or no room on the device for it.
QImage TakeShareScreenshot(const Model::VO::ShareImageVO& aRequest, const ShareLook& aLook, QSize aScreen);

} // namespace Orvex::Bikes::View::Components
