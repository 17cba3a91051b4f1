#version 440

// A part of a picture within a mask, drained of colour by _Effect.x and dimmed to _Effect.y.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Effect;
    vec4 visibleArea;
    vec4 tint;
    vec4 ground;
    float zoom;
    float lift;
};
layout(binding = 1) uniform sampler2D picture;
layout(binding = 2) uniform sampler2D mask;

const vec3 LUMA = vec3(0.299, 0.587, 0.114);

void main() {
    vec2 onPicture = visibleArea.xy + (qt_TexCoord0 + vec2(0.0, lift)) * visibleArea.zw;
    onPicture = (onPicture - 0.5) / zoom + 0.5;
    // A picture that was moved or shrunk melts into the ground where it ends.
    float inside = smoothstep(0.0, 0.1, min(onPicture.y, 1.0 - onPicture.y));
    vec3 colour = mix(ground.rgb, texture(picture, onPicture, -0.5).rgb * tint.rgb, inside);
    colour = mix(colour, vec3(dot(colour, LUMA)), _Effect.x) * max(_Effect.y, 0.0);
    fragColor = vec4(colour, 1.0) * (texture(mask, qt_TexCoord0).a * qt_Opacity);
}
