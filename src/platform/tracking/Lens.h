#pragma once

#include "platform/math/Math.h"

#include <QSize>

namespace Orvex {

/// A camera does not tell its optics, so every picture is taken to come through the usual lens of phones and webcams.
namespace Lens {

inline constexpr float DIAGONAL_FIELD_OF_VIEW = 70;

/// In pixels of a picture of that size.
inline float FocalLength(QSize aPicture) {
    return float(std::hypot(aPicture.width(), aPicture.height())) / 2 /
           std::tan(glm::radians(DIAGONAL_FIELD_OF_VIEW) / 2);
}

/// The vertical field of view, in degrees, of the middle aRows of a picture.
inline float FieldOfView(QSize aPicture, int aRows) {
    return glm::degrees(2 * std::atan(float(aRows) / 2 / FocalLength(aPicture)));
}

} // namespace Lens

} // namespace Orvex
