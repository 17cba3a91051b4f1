#version 330 core

// Gives the share picture a little more bite than the screen needs, and darkens its corners a touch, as a lens would.

uniform sampler2D _MainTex;
uniform vec4 _SceneTex_TexelSize; // (1 / width, 1 / height, 0, 0)
in vec2 uv;
out vec4 color;

const float SHARPNESS = 0.35;
const float VIGNETTE = 0.18;

void main() {
    vec2 texel = _SceneTex_TexelSize.xy;
    vec4 centre = texture(_MainTex, uv);
    vec4 around = texture(_MainTex, uv + vec2(texel.x, 0.0)) + texture(_MainTex, uv - vec2(texel.x, 0.0)) +
                  texture(_MainTex, uv + vec2(0.0, texel.y)) + texture(_MainTex, uv - vec2(0.0, texel.y));
    vec4 sharpened = clamp(centre + SHARPNESS * (4.0 * centre - around), 0.0, 1.0);
    float edge = smoothstep(0.45, 1.1, length(uv - 0.5) * 1.4142);
    color = vec4(sharpened.rgb * (1.0 - VIGNETTE * edge), sharpened.a);
}
