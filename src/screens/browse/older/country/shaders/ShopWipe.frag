#version 440

// A slanted band, led by two thinner ones, that comes in from the lower right corner and covers _Value of the way.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
    vec2 extent;
    float _Value;
};

const float RUN = 0.216;

float Band(float aAlong, float aFrom, float aTo) {
    return clamp(min(aAlong - aFrom * _Value, aTo * _Value - aAlong) / fwidth(aAlong), 0.0, 1.0);
}

void main() {
    vec2 across = extent * vec2(1.0, RUN);
    float along = dot(1.0 - qt_TexCoord0, across) / (across.x + across.y);
    float cover = Band(along, -1.0, 0.74) + Band(along, 0.8, 0.91) + Band(along, 0.96, 1.0);
    fragColor = tint * (cover * mix(0.15, 0.9, qt_TexCoord0.y) * qt_Opacity);
}
