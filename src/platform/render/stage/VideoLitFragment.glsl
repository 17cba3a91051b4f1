VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
VARYING vec4 vertexColor;
VARYING vec2 uv;

// The camera picture stands for the whole room, wrapped round the viewer. Rooms are lit from above, and their lamps
// are far brighter than a picture can say.
vec3 room(sampler2D picture, vec3 direction) {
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
