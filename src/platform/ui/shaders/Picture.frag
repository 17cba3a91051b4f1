#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
    vec2 visiblePart;
    vec2 extent;
    float cornerRadius;
};
layout(binding = 1) uniform sampler2D picture;

void main() {
    vec2 fromCentre = qt_TexCoord0 - 0.5;
    float coverage = 1.0;
    if (cornerRadius > 0.0) {
        float outside = length(max(abs(fromCentre) * extent - extent * 0.5 + cornerRadius, 0.0)) - cornerRadius;
        coverage = clamp(0.5 - outside / max(fwidth(outside), 0.001), 0.0, 1.0);
    }
    // The bias keeps a scaled-down picture crisp.
    fragColor = texture(picture, fromCentre * visiblePart + 0.5, -0.5) * tint * (qt_Opacity * coverage);
}
