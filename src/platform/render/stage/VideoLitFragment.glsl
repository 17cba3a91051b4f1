VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
VARYING vec4 vertexColor;
VARYING vec2 uv;

// Where a direction of the scene meets a strip of six cube faces.
vec2 onCubemap(vec3 to, float faceWidth) {
    vec3 reach = abs(to);
    vec3 spot = reach.x >= max(reach.y, reach.z) ? vec3(vec2(-sign(to.x) * to.z, to.y) / reach.x, to.x > 0.0 ? 0.0 : 1.0)
              : reach.y >= reach.z ? vec3(vec2(to.x, -sign(to.y) * to.z) / reach.y, to.y > 0.0 ? 2.0 : 3.0)
              : vec3(vec2(sign(to.z) * to.x, to.y) / reach.z, to.z > 0.0 ? 4.0 : 5.0);
    // Half a texel in, so that the next face does not bleed.
    vec2 within = spot.xy * (0.5 - 0.5 / faceWidth) + 0.5;
    return vec2((spot.z + within.x) / 6.0, within.y);
}

// The camera picture stands for the whole room, wrapped round the viewer. Rooms are lit from above, and their lamps
// are far brighter than a picture can say.
vec3 room(sampler2D picture, vec3 direction) {
    if (_HasCubemaps) {
        vec3 inScene = (direction * mat3(VIEW_MATRIX)) * vec3(1.0, 1.0, -1.0);
        vec3 face = textureLod(picture, onCubemap(inScene, float(textureSize(picture, 0).x) / 6.0), 0.0).rgb;
        return 2.0 * face * face;
    }
    vec3 seen = texture(picture, direction.xy * 0.5 + 0.5).rgb;
    return (seen * seen + 0.02) * mix(0.7, 4.0, smoothstep(-0.4, 0.9, direction.y));
}

void MAIN() {
    vec4 base = _Color * vertexColor;
    if (_HasMainTex) {
        vec4 texel = texture(_MainTex, uv);
        base *= vec4(texel.rgb * texel.rgb, texel.a);
    }
    if (base.a < _Cutoff)
        discard;

    vec3 normal = normalize(gl_FrontFacing ? viewNormal : -viewNormal);
    vec3 toEye = normalize(-viewPosition);
    vec3 mirrored = reflect(-toEye, normal);
    float grazing = pow(1.0 - clamp(dot(normal, toEye), 0.0, 1.0), 5.0);

    vec3 outer = room(_ARReflectionTex, mirrored);
    vec3 inner = _Clearcoat > 0.0 ? room(_ARBaseReflectionTex, mirrored) : outer;
    vec3 reflectance = mix(mix(vec3(0.04), base.rgb, _Metalness), vec3(1.0), grazing * (1.0 - _Roughness));
    vec3 lit = base.rgb * (1.0 - _Metalness) * room(_ARLightingTex, normal) + reflectance * inner;
    lit = mix(lit, outer, _Clearcoat * mix(0.04, 1.0, grazing));

    float alpha = _IsBlended ? base.a : 1.0;
    FRAGCOLOR = vec4(sqrt(1.0 - exp(-1.4 * lit) + _Emission) * alpha, alpha);
}
