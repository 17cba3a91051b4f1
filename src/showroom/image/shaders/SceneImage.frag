#version 440
#extension GL_GOOGLE_include_directive : require
#include "Vignette.glsl"

void main() {
    fragColor = finish(texture(_SceneTex, sceneCoord()));
}
