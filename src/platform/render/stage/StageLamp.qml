import QtQuick3D

PointLight {
    property real range: 1

    // The renderer divides the fade by 10,000: a twenty-sixth of the light is left at the range.
    quadraticFade: 250000 / Math.max(range * range, 0.0001)
}
