#version 440
#extension GL_GOOGLE_include_directive : require
#include "ShowroomPicture.glsl"

void main() {
    fragColor = finish(texture(_SceneTex, sceneCoord()));
}
