#pragma once
// The vertex stage's share of the world's life: plants bend in a slow wind, and water and lava
// surfaces rise and fall and catch the light, all worked out per corner on the graphics card
// from one time uniform. Still geometry therefore stays in its static batches and the CPU does
// nothing per frame for it; the game never sees these motions (nothing simulated reads them).
//
// The snippet declares the corner's sway (attribute 4, see MeshVertex::sway) and the time, and
// defines, all in world space:
//   vec3 Wind(vec3 p, float sway)          the corner moved by the wind or the swell
//   vec3 SwellNormal(vec3 p, vec3 n, float sway)  a surface's normal tilted by the swell
//   vec4 SwellColor(vec4 c, vec3 p, float sway)   a crest a little brighter than a trough
// A corner whose sway is 0 (everything but plants and seas, and every stream in screen space)
// comes out unchanged.
namespace engine {

inline constexpr int SWAY_ATTRIBUTE = 4;
inline constexpr const char* WIND_TIME_UNIFORM = "uTime";

inline constexpr const char* WIND_GLSL = R"(
layout(location = 4) in float aSway;
uniform float uTime;
// Three crossing wave trains, -1..1, each several of a sea's cells long so that the cells show it.
float Swell(vec3 p) {
    return 0.5 * sin(0.55 * p.x + 1.1 * uTime) * cos(0.4 * p.z - 0.7 * uTime) + 0.3 * sin(0.45 * (p.x + p.z) - 1.6 * uTime) +
           0.2 * sin(1.3 * p.x - 0.9 * p.z + 2.1 * uTime);
}
const float SWELL_HEIGHT = 0.09;
vec3 Wind(vec3 p, float sway) {
    if (sway > 0.0) {
        // Gusts that travel across the map, so that neighbours bend nearly, not quite, together.
        float gust = sin(1.5 * uTime + 0.35 * p.x + 0.25 * p.z) + 0.45 * sin(2.7 * uTime + 0.8 * p.z + 0.3 * p.x);
        return p + vec3(0.06, 0.0, 0.03) * (sway * gust);
    }
    if (sway < 0.0) return p + vec3(0.0, -sway * SWELL_HEIGHT * Swell(p), 0.0);
    return p;
}
vec3 SwellNormal(vec3 p, vec3 n, float sway) {
    if (sway >= 0.0 || dot(n, n) < 0.01) return n;
    const float d = 0.5;
    float dx = Swell(p + vec3(d, 0.0, 0.0)) - Swell(p - vec3(d, 0.0, 0.0));
    float dz = Swell(p + vec3(0.0, 0.0, d)) - Swell(p - vec3(0.0, 0.0, d));
    // Steeper than the true slope, so that a low swell still moves the light.
    float k = -sway * SWELL_HEIGHT * 6.0 / (2.0 * d);
    return normalize(vec3(-dx * k, 1.0, -dz * k));
}
vec4 SwellColor(vec4 c, vec3 p, float sway) {
    if (sway >= 0.0) return c;
    return vec4(c.rgb * (1.0 + 0.3 * -sway * Swell(p)), c.a);
}
)";

}  // namespace engine
