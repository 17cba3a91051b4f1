#version 440

// A band of colour that grows from the left with a slanted edge: it covers the share of the width that _Value gives.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Color;
    float _Angle; // Radians from upright.
    float _Value;
    float _RectWidth;
    float _RectHeight;
};

void main() {
    float slant = tan(_Angle) * _RectHeight / max(_RectWidth, 1.0);
    float edge = _Value * (1.0 + slant) - slant * qt_TexCoord0.y;
    float soft = 1.5 / max(_RectWidth, 1.0);
    float covered = 1.0 - smoothstep(edge - soft, edge + soft, qt_TexCoord0.x);
    fragColor = _Color * (covered * step(0.0001, _Value) * qt_Opacity);
}
