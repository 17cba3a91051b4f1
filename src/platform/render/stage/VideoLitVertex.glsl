VARYING vec3 viewPosition;
VARYING vec3 viewNormal;
VARYING vec4 vertexColor;
VARYING vec2 uv;

void MAIN() {
    viewPosition = (VIEW_MATRIX * MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    viewNormal = mat3(VIEW_MATRIX) * NORMAL_MATRIX * NORMAL;
    vertexColor = COLOR;
    uv = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
