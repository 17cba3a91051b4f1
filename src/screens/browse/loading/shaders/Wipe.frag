#version 440

// Takes a picture away behind a slanted edge that crosses it as _Value goes from 0 to 1.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Color;
    float _RectWidth;
    float _RectHeight;
    float _Angle; // Radians from upright.
    float _Flip;  // 1: from the far corner.
    float _Value;
};
layout(binding = 1) uniform sampler2D picture;

void main() {
    vec2 across = vec2(_RectWidth * cos(_Angle), _RectHeight * sin(_Angle));
    float extent = across.x + across.y;
    float along = dot(mix(qt_TexCoord0, 1.0 - qt_TexCoord0, _Flip), across);
    float remains = clamp(along + 1.0 - _Value * (extent + 1.0), 0.0, 1.0);
    fragColor = texture(picture, qt_TexCoord0) * _Color * (remains * qt_Opacity);
}
