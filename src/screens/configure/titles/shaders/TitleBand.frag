#version 440

// A band behind a title: solid over its first part, then fading out towards its far end, so that the bike stays in
// view beyond it. Along its width, or upwards when _Upwards is 1.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Color;
    float _SolidPart;
    float _Upwards;
};

void main() {
    float along = mix(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y, _Upwards);
    float remains = 1.0 - smoothstep(_SolidPart, 1.0, along);
    float alpha = _Color.a * remains * qt_Opacity;
    fragColor = vec4(_Color.rgb * alpha, alpha);
}
