#version 440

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
layout(binding = 2) uniform sampler2D _BlurredSceneTex;

void main() {
    vec2 uv = vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y);
    vec4 scene = texture(_SceneTex, uv);
    float grain = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715))));

    // The vignette is a black veil, so it darkens the backdrop behind this picture too. It lifts where the blurred
    // copy says the bike is. A little of the grain keeps its long gradient from showing bands.
    vec2 fromCentre = uv - 0.5;
    float edge = 2.0 * dot(fromCentre, fromCentre);
    float spared = _VignetteAdaptation * scene.a * texture(_BlurredSceneTex, uv).a;
    float veil = (0.34 * _VignetteAmount * edge * sqrt(edge) + 0.006 * grain) * (1.0 - spared);

    scene.rgb *= 1.0 + (grain - 0.5) * _Noise / 255.0;
    fragColor = mix(scene, vec4(0.0, 0.0, 0.0, 1.0), veil) * qt_Opacity;
}
