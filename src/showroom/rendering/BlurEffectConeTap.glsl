#version 330 core

uniform sampler2D _MainTex;
// How far the four taps lie from the pixel, in texture coordinates.
uniform vec2 _Offset;
in vec2 uv;
out vec4 color;

void main() {
    vec2 across = vec2(-_Offset.x, _Offset.y);
    color = 0.25 * (texture(_MainTex, uv - _Offset) + texture(_MainTex, uv + across) +
                    texture(_MainTex, uv + _Offset) + texture(_MainTex, uv - across));
}
