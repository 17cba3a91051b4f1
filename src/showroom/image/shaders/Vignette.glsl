// What the two shaders of the scene image share.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _VignetteAmount;
    float _VignetteAdaptation;
    float _Noise;
};
layout(binding = 1) uniform sampler2D _SceneTex;

vec2 sceneCoord() {
    return vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y);
}

// 0 in the middle of the picture, 1 in its corners.
float edge() {
    vec2 fromCentre = qt_TexCoord0 - 0.5;
    return 2.0 * dot(fromCentre, fromCentre);
}

// The vignette is a black veil, so it darkens the backdrop behind this picture too. A little of the grain keeps its
// long gradient from showing bands.
vec4 finish(vec4 scene) {
    float grain = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715))));
    float veil = (0.3 * _VignetteAmount * edge() * sqrt(edge()) + 0.006 * grain) * (1.0 - _VignetteAdaptation * scene.a);
    scene.rgb *= 1.0 + (grain - 0.5) * _Noise / 255.0;
    return mix(scene, vec4(0.0, 0.0, 0.0, 1.0), veil) * qt_Opacity;
}
