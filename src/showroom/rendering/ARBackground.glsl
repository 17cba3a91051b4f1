#version 330 core

uniform sampler2D _MainTex;
in vec2 uv;
out vec4 color;

void main() {
    color = vec4(texture(_MainTex, uv).rgb, 1.0);
}
