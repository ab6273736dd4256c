/*
 * Turns simple solids into flat-shaded triangles appended to one mesh. Each shape works out its
 * corners in local space, moves them by the current placement and passes them on with a point
 * known to be inside, from which Outward settles the winding before Emit stores the triangle. Open
 * surfaces have no inside, so they go through Triangle and keep the caller's winding. The
 * placement is shared state: it holds for the shapes that follow until it is set again. Sway and
 * Swell work on finished vertices, so they come after the shapes they affect.
 */
#include "content/looks/MeshBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace Hatchvale::Content {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

namespace {

// Covers only the upper 3x3 part, so an offset has no influence. A negative result means the
// placement mirrors, as a scale of -1 along one axis does.
float Determinant(const Mat4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

// A repeatable number in [-1, 1] for a corner, so corners shared by faces move together.
float Noise(Vec3 p, std::uint32_t seed) {
    // Rounding to thousandths gives the same hash to corners that differ only by float error. The
    // step through a signed integer keeps negative values well defined: -0.5 becomes -500 and then
    // wraps to a large unsigned number.
    auto quantise = [](float v) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 1000.0f)));
    };
    std::uint32_t h = seed * 0x9E3779B9u;
    for (std::uint32_t v : {quantise(p.x), quantise(p.y), quantise(p.z)}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
    }
    // The low 16 bits run from 0 to 65535, so the division gives 0 to 2 and the subtraction -1 to
    // 1.
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

void MeshBuilder::Root(Vec3 offset, Quat rotation, Vec3 scale) {
    _root = Mat4::TRS(offset, rotation, scale);
    // The local placement is dropped as well, so call Root first and Place after it.
    _local = Mat4{};
    Update();
}

void MeshBuilder::Place(Vec3 offset, Quat rotation, Vec3 scale) {
    // Replaces the last placement instead of adding to it: two calls in a row leave only the
    // second, measured from the root.
    _local = Mat4::TRS(offset, rotation, scale);
    Update();
}

// Must run after a change to either matrix, because shapes are placed by the product alone.
void MeshBuilder::Update() { _matrix = _root * _local; }

void MeshBuilder::Emit(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    const Vec3 cross = Vec3::Cross(b - a, c - a);
    const float length = cross.Length();
    // Written as a negated test so that a NaN length is dropped too; a plain "length <= 1e-9f"
    // would let it through.
    if (!(length > 1e-9f)) return;  // a sliver (a cone's tip, a zero radius) draws nothing
    const Vec3 normal = cross / length;
    // Each triangle gets three vertices of its own, all with the face's normal, which is what
    // keeps the facets flat and their edges hard.
    for (const Vec3& p : {a, b, c}) _mesh.vertices.push_back({p, normal, paint.color, paint.uv});
}

// Takes points that are already placed, `inside` among them. If the normal of a, b, c points
// towards `inside`, two corners are swapped, so callers need not care about corner order or
// mirroring. With `inside` at the origin, (0,0,1), (0,1,1), (1,0,1) has its normal along -Z while
// the face lies at +Z, so it is turned round.
void MeshBuilder::Outward(Vec3 a, Vec3 b, Vec3 c, Vec3 inside, const Paint& paint) {
    const Vec3 centroid = (a + b + c) / 3.0f;
    if (Vec3::Dot(Vec3::Cross(b - a, c - a), centroid - inside) < 0)
        Emit(a, c, b, paint);
    else
        Emit(a, b, c, paint);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    // A mirroring placement turns the winding round; turn it back.
    if (Determinant(_matrix) < 0)
        Emit(Placed(a), Placed(c), Placed(b), paint);
    else
        Emit(Placed(a), Placed(b), Placed(c), paint);
}

// The corners must go round the edge in order, as the split runs from a to c. Four corners that
// are not in one plane show a crease there.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
    Triangle(a, b, c, paint);
    Triangle(a, c, d, paint);
}

void MeshBuilder::Panel(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    // The two sides sit a hair apart so they never fight over the same depth.
    const Vec3 n = Vec3::Cross(b - a, c - a).Normalized() * 0.004f;
    Triangle(a + n, b + n, c + n, paint);
    // Swapping b and c makes this copy face the other way. The gap is in local units: 0.008 in
    // all, or 0.016 under a placement scaled by 2.
    Triangle(a - n, c - n, b - n, paint);
}

void MeshBuilder::Box(Vec3 min, Vec3 max, const Paint& sides, const Paint& top, const Paint& bottom) {
    const Vec3 inside = Placed((min + max) * 0.5f);
    // Each flag chooses max over min on its axis: p(0, 1, 0) is the corner at the lowest x,
    // highest y and lowest z.
    auto p = [&](int x, int y, int z) { return Placed({x ? max.x : min.x, y ? max.y : min.y, z ? max.z : min.z}); };
    auto face = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
        Outward(a, b, c, inside, paint);
        Outward(a, c, d, inside, paint);
    };
    face(p(0, 1, 0), p(1, 1, 0), p(1, 1, 1), p(0, 1, 1), top);
    face(p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1), bottom);
    face(p(0, 0, 0), p(1, 0, 0), p(1, 1, 0), p(0, 1, 0), sides);
    face(p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1), sides);
    face(p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0), sides);
    face(p(1, 0, 0), p(1, 0, 1), p(1, 1, 1), p(1, 1, 0), sides);
}

void MeshBuilder::BevelBox(Vec3 min, Vec3 max, float bevel, const Paint& sides, const Paint& top) {
    const Vec3 c = (min + max) * 0.5f;
    const Vec3 h = (max - min) * 0.5f;
    // Holding the bevel to 90% of the smallest half extent keeps the flat faces from shrinking to
    // nothing or turning inside out. A box 0.1 high has a half height of 0.05, so a bevel of 0.06
    // is cut to 0.045.
    const float b = std::fmin(bevel, std::fmin(h.x, std::fmin(h.y, h.z)) * 0.9f);
    const Vec3 inside = Placed(c);
    // Each corner of the box is cut into three points, one on each face that meets there.
    auto corner = [&](int axis, float sx, float sy, float sz) {
        // Starts pulled in by the bevel on all three axes, then goes back out to the full extent
        // on the chosen one. With half extents of 1 and a bevel of 0.1, the upper corner for axis
        // 1 is (0.9, 1, 0.9).
        Vec3 p{sx * (h.x - b), sy * (h.y - b), sz * (h.z - b)};
        if (axis == 0) p.x = sx * h.x;
        if (axis == 1) p.y = sy * h.y;
        if (axis == 2) p.z = sz * h.z;
        return Placed(c + p);
    };
    auto paintOf = [&](float upness) -> const Paint& { return upness > 0 ? top : sides; };
    auto quad = [&](Vec3 a, Vec3 bb, Vec3 cc, Vec3 d, const Paint& paint) {
        Outward(a, bb, cc, inside, paint);
        Outward(a, cc, d, inside, paint);
    };
    const float s[2] = {-1, 1};
    // The six faces.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : s) {
            Vec3 q[4];
            int k = 0;
            for (float u : {-1.f, 1.f, 1.f, -1.f}) {
                // Together u and v visit (-1,-1), (1,-1), (1,1), (-1,1), a walk round the face.
                // Any crossing order would fold the quad over itself.
                const float v = k < 2 ? -1.f : 1.f;
                const float sx = axis == 0 ? sign : u;
                const float sy = axis == 1 ? sign : (axis == 0 ? u : v);
                const float sz = axis == 2 ? sign : v;
                q[k++] = corner(axis, sx, sy, sz);
            }
            quad(q[0], q[1], q[2], q[3], paintOf(axis == 1 ? sign : -1));
        }
    // The twelve bevels along the edges: between the faces of axes a1 and a2, running along the third.
    for (int along = 0; along < 3; ++along) {
        const int a1 = (along + 1) % 3, a2 = (along + 2) % 3;
        for (float s1 : s)
            for (float s2 : s) {
                auto at = [&](int axis, float end) {
                    float sign[3];
                    sign[along] = end;
                    sign[a1] = s1;
                    sign[a2] = s2;
                    return corner(axis, sign[0], sign[1], sign[2]);
                };
                // Only the Y axis counts here: upper edges give 1, lower ones -1 and upright ones
                // 0, so the top's paint covers just the bevels that tilt upwards.
                const float up = (a1 == 1 ? s1 : 0) + (a2 == 1 ? s2 : 0);
                quad(at(a1, -1), at(a1, 1), at(a2, 1), at(a2, -1), paintOf(up));
            }
    }
    // The eight corner facets.
    for (float sx : s)
        for (float sy : s)
            for (float sz : s)
                Outward(corner(0, sx, sy, sz), corner(1, sx, sy, sz), corner(2, sx, sy, sz), inside, paintOf(sy));
}

void MeshBuilder::Prism(int sides, float bottomRadius, float topRadius, float height, const Paint& side,
                        const Paint& caps, float phaseDegrees) {
    if (sides < 3) return;
    const Vec3 inside = Placed({0, height * 0.5f, 0});
    const Vec3 bottomCentre = Placed({0, 0, 0}), topCentre = Placed({0, height, 0});
    // Angles start at +Z and turn towards +X, so with no phase the first corner lies on +Z.
    auto ring = [&](int i, float radius, float y) {
        const float a = (phaseDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * engine::DEG2RAD;
        return Placed({std::sin(a) * radius, y, std::cos(a) * radius});
    };
    for (int i = 0; i < sides; ++i) {
        const Vec3 b0 = ring(i, bottomRadius, 0), b1 = ring(i + 1, bottomRadius, 0);
        const Vec3 t0 = ring(i, topRadius, height), t1 = ring(i + 1, topRadius, height);
        // A top radius of zero makes a cone: one triangle per side up to the tip, and no upper
        // cap. A zero bottom radius needs no such branch, since the sliver it makes is dropped in
        // Emit.
        if (topRadius > 0) {
            Outward(b0, b1, t1, inside, side);
            Outward(b0, t1, t0, inside, side);
            Outward(topCentre, t0, t1, inside, caps);
        } else {
            Outward(b0, b1, topCentre, inside, side);
        }
        if (bottomRadius > 0) Outward(bottomCentre, b0, b1, inside, caps);
    }
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int segments, int rings, const Paint& paint) {
    if (segments < 3 || rings < 2) return;
    const Vec3 inside = Placed(centre);
    auto at = [&](int ring, int segment) {
        const float theta = engine::PI * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = 2 * engine::PI * static_cast<float>(segment) / static_cast<float>(segments);
        return Placed(centre + Vec3{std::sin(theta) * std::sin(phi) * radii.x, std::cos(theta) * radii.y,
                                    std::sin(theta) * std::cos(phi) * radii.z});
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // At the top pole a and b are the same point, and at the bottom one c and d are, so
            // each end row needs one triangle per segment. With 8 segments and 4 rings that makes
            // 48 triangles.
            if (r > 0) Outward(a, b, c, inside, paint);
            if (r < rings - 1) Outward(a, c, d, inside, paint);
        }
}

void MeshBuilder::Blob(Vec3 centre, Vec3 radii, int detail, float roughness, std::uint32_t seed, const Paint& paint) {
    // The golden ratio places the twelve corners of a regular icosahedron, the starting shape.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> corners = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& v : corners) v = v.Normalized();
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each level splits a triangle into four, giving 20, 80, 320 and at most 1280 faces; a detail
    // above 3 is treated as 3.
    for (int level = 0; level < detail && level < 3; ++level) {
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            // Ordering the pair lets both faces along an edge find the same middle corner.
            // Separate copies would add corners for nothing.
            const auto key = std::minmax(a, b);
            auto it = middles.find(key);
            if (it != middles.end()) return it->second;
            corners.push_back(
                ((corners[static_cast<std::size_t>(a)] + corners[static_cast<std::size_t>(b)]) * 0.5f).Normalized());
            const int index = static_cast<int>(corners.size()) - 1;
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        finer.reserve(faces.size() * 4);
        for (const auto& [a, b, c] : faces) {
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.push_back({a, ab, ca});
            finer.push_back({b, bc, ab});
            finer.push_back({c, ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    std::vector<Vec3> placed;
    placed.reserve(corners.size());
    for (const Vec3& v : corners) {
        // The noise is read from the unit sphere, before centre and radii apply, so moving or
        // resizing a blob keeps its bumps and only the seed changes them. A roughness of 0.15
        // scales a corner by 0.85 to 1.15. Keep it below 1, so that no corner reaches or crosses
        // the centre that Outward measures from.
        const float push = 1.0f + roughness * Noise(v, seed);
        placed.push_back(Placed(centre + Vec3::Scale(v * push, radii)));
    }
    const Vec3 inside = Placed(centre);
    for (const auto& [a, b, c] : faces)
        Outward(placed[static_cast<std::size_t>(a)], placed[static_cast<std::size_t>(b)],
                placed[static_cast<std::size_t>(c)], inside, paint);
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, const Paint& side,
                      const Paint& caps) {
    const Vec3 along = to - from;
    const float length = along.Length();
    if (!(length > 1e-6f)) return;
    const Vec3 direction = along / length;
    const Vec3 axis = Vec3::Cross(Vec3::Up(), direction);
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = engine::math::Clamp(Vec3::Dot(Vec3::Up(), direction), -1.0f, 1.0f);
    Quat turn = Quat::Identity();
    // Up and the direction give no usable axis when they are parallel. Straight up needs no turn,
    // and straight down takes a half turn about X.
    if (axis.Length() > 1e-6f)
        turn = Quat::AngleAxis(std::acos(cosine) * engine::RAD2DEG, axis);
    else if (cosine < 0)
        turn = Quat::AngleAxis(180, Vec3::Right());
    // Place overwrites the local placement, so it is kept here and put back for the caller's next
    // shape. For the same reason `from` and `to` are measured from the root.
    const Mat4 kept = _local;
    Place(from, turn);
    Prism(sides, fromRadius, toRadius, length, side, caps);
    _local = kept;
    Update();
}

void MeshBuilder::Torus(Vec3 centre, float majorRadius, float minorRadius, int segments, int sides,
                        const Paint& paint) {
    if (segments < 3 || sides < 3) return;
    auto angle = [](int i, int n) { return 2 * engine::PI * static_cast<float>(i) / static_cast<float>(n); };
    // The ring lies in the local XY plane, with its hole along Z.
    auto spine = [&](float a) { return centre + Vec3{std::cos(a) * majorRadius, std::sin(a) * majorRadius, 0}; };
    auto at = [&](int s, int k) {
        const float a = angle(s, segments), b = angle(k, sides);
        const Vec3 out{std::cos(a), std::sin(a), 0};
        return Placed(spine(a) + out * (std::cos(b) * minorRadius) + Vec3{0, 0, std::sin(b) * minorRadius});
    };
    for (int s = 0; s < segments; ++s) {
        // The torus's own centre lies in the hole, and measuring from it would turn the inner
        // faces the wrong way. Each segment is therefore judged from a point on the tube's middle
        // line.
        const Vec3 inside = Placed(spine((angle(s, segments) + angle(s + 1, segments)) * 0.5f));
        for (int k = 0; k < sides; ++k) {
            const Vec3 a = at(s, k), b = at(s + 1, k), c = at(s + 1, k + 1), d = at(s, k + 1);
            Outward(a, b, c, inside, paint);
            Outward(a, c, d, inside, paint);
        }
    }
}

void Sway(engine::MeshData& mesh, std::size_t first, float ground, float height, float strength) {
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        // Heights are those of the finished mesh, after placement, and `height` must not be zero.
        // Squaring keeps the foot nearly still: halfway up, a strength of 0.8 gives 0.2, and at or
        // below `ground` it gives 0.
        const float up = engine::math::Clamp01((mesh.vertices[i].position.y - ground) / height);
        mesh.vertices[i].sway = strength * up * up;
    }
}

void Swell(engine::MeshData& mesh, std::size_t first) {
    // Uses the same field as Sway, with a negative value that Sway does not produce from a
    // strength of zero or more. Where both touch a vertex, the later call wins.
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].sway = -1;
}

}  // namespace Hatchvale::Content
