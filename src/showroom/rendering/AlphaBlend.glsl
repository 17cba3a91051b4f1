#version 330 core

uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 uv;
out vec4 color;

void main() {
    color = texture(_MainTex, uv) * vec4(_Color.rgb * _Color.a, _Color.a);
}
