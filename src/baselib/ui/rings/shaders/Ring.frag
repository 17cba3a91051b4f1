#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _InnerRadius;
    float _OuterRadius;
    float _FillAmount;
    float _Gap;
    float _Rotation;
    vec4 _Color;
    float _BackgroundAmount;
};

const float TURN = 6.2831853;
const float TRACK_OPACITY = 0.22;

void main() {
    vec2 point = vec2(2.0, -2.0) * (qt_TexCoord0 - 0.5);
    float radius = length(point);
    float pixel = max(0.7 * length(fwidth(point)), 1e-5);
    float ring = clamp(min(radius - _InnerRadius, _OuterRadius - radius) / pixel + 0.5, 0.0, 1.0);

    // How far the point lies inside the nearer end of the section, along the ring. An empty or a whole one has no end.
    float turns = radius > 0.0 ? abs(fract(atan(point.x, point.y) / TURN - _Rotation + 0.5) - 0.5) : 0.0;
    float inside = _FillAmount <= 0.0 ? -TURN : _FillAmount >= 1.0 ? TURN : (_FillAmount / 2.0 - turns) * TURN * radius;
    float section = clamp((inside - _Gap / 2.0) / pixel + 0.5, 0.0, 1.0);
    float track = clamp((-inside - _Gap / 2.0) / pixel + 0.5, 0.0, 1.0);

    fragColor = _Color * (ring * (section + track * TRACK_OPACITY * _BackgroundAmount) * qt_Opacity);
}
