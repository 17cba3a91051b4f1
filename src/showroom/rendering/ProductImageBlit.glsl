#version 330 core

// The same picture over black and over white.
uniform sampler2D _MainTex;
uniform sampler2D _WhiteTex;
in vec2 uv;
out vec4 color;

// The background shows through by as much as the two differ; over black, the colour is premultiplied already.
void main() {
    vec3 overBlack = texture(_MainTex, uv).rgb;
    vec3 difference = texture(_WhiteTex, uv).rgb - overBlack;
    float alpha = clamp(1.0 - min(difference.r, min(difference.g, difference.b)), 0.0, 1.0);
    color = vec4(min(overBlack, alpha), alpha);
}
