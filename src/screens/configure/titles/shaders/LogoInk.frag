#version 440

// Gives a logo's white letters the ink of the interface and keeps its coloured marks, so that a logo drawn for a
// dark ground reads on a light one.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Ink;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 texel = texture(source, qt_TexCoord0);
    vec3 colour = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    float saturation = max(colour.r, max(colour.g, colour.b)) - min(colour.r, min(colour.g, colour.b));
    vec3 inked = mix(_Ink.rgb, colour, smoothstep(0.15, 0.45, saturation));
    fragColor = vec4(inked * texel.a, texel.a) * qt_Opacity;
}
