#version 440

// The lit floor behind an accessory: a soft pool of light that falls off into the card's colour. The fall-off is
// dithered, so that the gradient does not band on a dark screen.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 lightColor;
    vec4 groundColor;
    vec2 extent; // The effect's size, so that the pool stays round on any card.
};

float Dither(vec2 aPixel) {
    return fract(sin(dot(aPixel, vec2(12.9898, 78.233))) * 43758.5453) / 255.0;
}

void main() {
    vec2 centre = vec2(0.5, 0.62);
    vec2 fromCentre = (qt_TexCoord0 - centre) * extent / max(extent.x, extent.y);
    float light = 1.0 - smoothstep(0.0, 0.62, length(fromCentre * vec2(1.0, 1.35)));
    vec4 colour = mix(groundColor, lightColor, light * light);
    fragColor = (colour + Dither(qt_TexCoord0 * extent)) * qt_Opacity;
}
