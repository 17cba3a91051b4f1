#version 440

// A ring that fills clockwise from its top.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _FillAmount;
    float thickness; // As a fraction of the radius.
    vec4 fillColor;
    vec4 trackColor;
};

const float FULL_TURN = 6.2831853;

void main() {
    vec2 fromCentre = qt_TexCoord0 * 2.0 - 1.0;
    float radius = length(fromCentre);
    float pixel = fwidth(radius);
    float ring = clamp(min(1.0 - radius, radius - 1.0 + thickness) / pixel, 0.0, 1.0);
    float turned = fract(atan(fromCentre.x, -fromCentre.y) / FULL_TURN);
    float filled = clamp((_FillAmount - turned) * FULL_TURN / pixel, 0.0, 1.0);
    fragColor = mix(trackColor, fillColor, filled) * (ring * qt_Opacity);
}
