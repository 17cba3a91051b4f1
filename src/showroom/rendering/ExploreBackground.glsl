#version 330 core

in vec2 uv;
out vec4 color;

// A pool of light that fades out before the quad's edge.
void main() {
    color = vec4(1.0 - smoothstep(0.05, 0.5, distance(uv, vec2(0.5))));
}
