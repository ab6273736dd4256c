#include "engine/platform/gl/GlRenderer.h"

#include <string>

#include "engine/platform/gl/WindShader.h"

// The renderer's one program, kept apart from the code that feeds it: the same source serves the
// desktop's core profile and the browser's WebGL 2, each given its own version line.
namespace engine {

namespace {

// Lighting: a sky/ground ambient plus one directional light, the sum of engine::Brightness (the
// portraits use it); unlit vertices (a zero normal: the user interface, particles, shadows) keep
// their colour.
constexpr const char* VERTEX_BODY = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uMatrix;
// A mesh draw: corners in the mesh's own space, placed by uModel, tinted, and its uv (0..1)
// mapped into the atlas region (offset xy, size zw). Streams arrive placed and mapped already.
uniform bool uPosed;
uniform mat4 uModel;
uniform vec4 uTint;
uniform vec4 uRegion;
// Above 0, a silhouette: drawn this much nearer (in depth units) so that only what is hidden by
// more than a sliver shows through, not the ground under the feet.
uniform float uNearer;
out vec4 vColor;
out vec2 vUv;
out vec3 vNormal;
void main() {
    if (uPosed) {
        vec3 placed = (uModel * vec4(aPosition, 1.0)).xyz;
        gl_Position = uMatrix * vec4(Wind(placed, aSway), 1.0);
        gl_Position.z -= uNearer * gl_Position.w;
        vec3 n = mat3(uModel) * aNormal;
        vNormal = SwellNormal(placed, dot(n, n) > 0.0 ? normalize(n) : n, aSway);
        vColor = SwellColor(aColor * uTint, placed, aSway);
        vUv = uRegion.xy + uRegion.zw * aUv;
    } else {
        gl_Position = uMatrix * vec4(Wind(aPosition, aSway), 1.0);
        vColor = SwellColor(aColor, aPosition, aSway);
        vUv = aUv;
        vNormal = SwellNormal(aPosition, aNormal, aSway);
    }
}
)";

constexpr const char* FRAGMENT_BODY = R"(
uniform sampler2D uAtlas;
uniform vec3 uLight;
// Set: everything drawn in this one colour (a silhouette). The fragment stage's own uniform, as
// WebGL refuses one shared with the vertex stage at another precision.
uniform bool uFlat;
uniform vec4 uFlatColor;
in vec4 vColor;
in vec2 vUv;
in vec3 vNormal;
out vec4 fragColor;
void main() {
    vec4 color = vColor * texture(uAtlas, vUv);
    if (color.a < 0.004) discard;
    if (uFlat) {
        fragColor = uFlatColor;
        return;
    }
    float lit = 1.0;
    if (dot(vNormal, vNormal) > 0.01) {
        vec3 n = normalize(vNormal);
        float sky = 0.5 + 0.5 * n.y;
        lit = mix(0.42, 0.62, sky) + 0.55 * max(dot(n, uLight), 0.0);
    }
    fragColor = vec4(color.rgb * lit, color.a);
}
)";

}  // namespace

std::string GlRenderer::VertexSource(bool es) {
    return std::string(es ? "#version 300 es\n" : "#version 330 core\n") + WIND_GLSL + VERTEX_BODY;
}

std::string GlRenderer::FragmentSource(bool es) {
    return std::string(es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n") + FRAGMENT_BODY;
}

}  // namespace engine
