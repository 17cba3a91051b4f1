// What the two shaders of the showroom's picture share. The picture is the whole back of the interface: the backdrops
// and the rendered bike over them, drawn in one pass and opaque.
//
// Neither shader branches. Pixels are shaded a few at a time, and where some of them take a branch and some do not,
// both sides are run; a branch that spares a read where the bike hides the backdrops costs more than the read.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _VignetteAmount;
    float _VignetteAdaptation;
    float _Noise;
    // 1 once the scene has been drawn, 0 before.
    float _ShowsScene;
    vec4 _BackdropTint;
    vec4 _TechColor;
    vec4 _TechTint;
};
layout(binding = 1) uniform sampler2D _SceneTex;
layout(binding = 2) uniform sampler2D _Backdrop;
layout(binding = 3) uniform sampler2D _TechBackdrop;

vec2 sceneCoord() {
    return vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y);
}

// 0 in the middle of the picture, 1 in its corners.
float edge() {
    vec2 fromCentre = qt_TexCoord0 - 0.5;
    return 2.0 * dot(fromCentre, fromCentre);
}

vec4 over(vec4 front, vec4 back) {
    return front + back * (1.0 - front.a);
}

// From back to front: the range's backdrop, then the dark veil of the technology close-ups and their drawing.
vec4 backdrops() {
    vec4 colour = over(_TechColor, texture(_Backdrop, qt_TexCoord0) * _BackdropTint);
    return over(texture(_TechBackdrop, qt_TexCoord0) * _TechTint, colour);
}

// The vignette is a black veil, so it darkens the backdrop behind the bike too. A little of the grain keeps its long
// gradient from showing bands.
vec4 finish(vec4 scene) {
    float grain = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715))));
    float veil = (0.3 * _VignetteAmount * edge() * sqrt(edge()) + 0.006 * grain) * (1.0 - _VignetteAdaptation * scene.a);
    scene.rgb *= 1.0 + (grain - 0.5) * _Noise / 255.0;
    vec4 colour = mix(scene, vec4(0.0, 0.0, 0.0, 1.0), veil) * _ShowsScene;
    return over(colour, backdrops()) * qt_Opacity;
}
