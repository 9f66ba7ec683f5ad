#include "engine/render/Shaders.hpp"

namespace engine::shaders {

namespace {
// What every vertex brings, and what each instance adds: its model matrix and a tint.
#define ENGINE_VERTEX_INPUTS                    \
    "#version 300 es\n"                         \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec4 aColour;\n"   \
    "layout(location = 3) in vec2 aUv;\n"       \
    "layout(location = 4) in vec4 iModel0;\n"   \
    "layout(location = 5) in vec4 iModel1;\n"   \
    "layout(location = 6) in vec4 iModel2;\n"   \
    "layout(location = 7) in vec4 iModel3;\n"   \
    "layout(location = 8) in vec4 iTint;\n"     \
    "uniform mat4 uViewProjection;\n"           \
    "uniform vec4 _Color;\n"                    \
    "uniform vec4 _MainTex_ST;\n"               \
    "out vec4 vColour;\n"                       \
    "out vec2 vUv;\n"
}  // namespace

// Flat-shaded low-poly look: the mesh's own face normals, lit per vertex by a key and a fill light.
// Models are baked with a vertex per face corner, so each face reads as one colour.
const std::string_view litVertex = ENGINE_VERTEX_INPUTS R"glsl(
uniform vec4 _Light01;  // towards the key light, w = 0
uniform vec4 _Light02;  // towards the fill light
uniform vec4 _Colour;   // the key light's colour
uniform vec4 _ColourFill;
uniform float _Saturation;
uniform float _Brightness;
uniform float _Ambient;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
    vec3 normal = normalize(mat3(model) * aNormal);
    float key = max(dot(normal, normalize(_Light01.xyz)), 0.0);
    float fill = max(dot(normal, normalize(_Light02.xyz)), 0.0);
    vec3 light = vec3(_Ambient) + key * _Colour.rgb + fill * _ColourFill.rgb;
    vec4 base = aColour * _Color * iTint;
    vec3 lit = base.rgb * light;
    float grey = dot(lit, vec3(0.299, 0.587, 0.114));
    vColour = vec4(mix(vec3(grey), lit, _Saturation) * _Brightness, base.a);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;  // tiling, then offset
}
)glsl";

// Sprites, particles, lines, shadows and the interface: vertex colour times a texture, no light.
const std::string_view unlitVertex = ENGINE_VERTEX_INPUTS R"glsl(
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
    vColour = aColour * _Color * iTint;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;  // tiling, then offset
}
)glsl";

#undef ENGINE_VERTEX_INPUTS

const std::string_view fragment = R"glsl(#version 300 es
precision mediump float;
in vec4 vColour;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform float _AlphaLevel;
out vec4 fragColour;

void main() {
    vec4 colour = vColour * texture(_MainTex, vUv);
    fragColour = vec4(colour.rgb, colour.a * _AlphaLevel);
}
)glsl";

// The same without a texture: what a white one would give.
const std::string_view plainFragment = R"glsl(#version 300 es
precision mediump float;
in vec4 vColour;
uniform float _AlphaLevel;
out vec4 fragColour;

void main() {
    fragColour = vec4(vColour.rgb, vColour.a * _AlphaLevel);
}
)glsl";

}  // namespace engine::shaders
