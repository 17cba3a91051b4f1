#version 440

// The shape of a card: its left and right edges lean, except where it is the first or the last of its row.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _IsFirst;
    float _IsLast;
    float _Angle; // The run of an edge for each unit of height.
    float _RectWidth;
    float _RectHeight;
};

void main() {
    vec2 point = qt_TexCoord0 * vec2(_RectWidth, _RectHeight);
    float upright = point.x - point.y * _Angle;
    float texel = fwidth(upright);
    // The left edge reaches a little under the neighbour, so that no seam shows between them.
    float left = clamp(upright / texel + 2.0, _IsFirst, 1.0);
    float right = clamp((_RectWidth - _RectHeight * _Angle - upright) / texel + 0.5, _IsLast, 1.0);
    fragColor = vec4(left * right * qt_Opacity);
}
