#version 440
#extension GL_GOOGLE_include_directive : require
#include "ShowroomPicture.glsl"

layout(binding = 4) uniform sampler2D _BlurredSceneTex;

// As the vignette closes in on a feature, the rest of the bike goes out of focus towards the corners.
void main() {
    float softness = smoothstep(0.5, 1.0, _VignetteAmount) * smoothstep(0.3, 0.9, edge());
    vec4 scene = texture(_SceneTex, sceneCoord());
    scene = mix(scene, texture(_BlurredSceneTex, sceneCoord()), softness);
    fragColor = finish(scene);
}
