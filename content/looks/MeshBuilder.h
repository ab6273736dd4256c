#pragma once
// Appends low-poly shapes to a triangle list. Every face is flat: its three corners share the
// face's unit normal, worked out from the placed corners, and closed shapes are wound so their
// normals point away from their inside. A placement (scale, then rotation, then offset) moves
// everything appended after it, inside the root placement, so a part is modelled around its own
// origin and put where it belongs.
#include <cstdint>

#include "content/looks/Palette.h"
#include "engine/core/Math.h"
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

// What a face is coloured with: a vertex colour and the texel it reads.
struct Paint {
    engine::Rgba color{};
    engine::Vec2 uv{};

    // For meshes of the environment material: the theme's texture gives the colour.
    static Paint Cell(PaletteCell cell) { return {engine::Rgba{1, 1, 1, 1}, CellUv(cell)}; }
    // For meshes that carry their own colours: read the white cell, so the colour is right with
    // a theme's texture and without one.
    static Paint Own(engine::Rgba color) { return {color, CellUv(PaletteCell::White)}; }
};

class MeshBuilder {
public:
    explicit MeshBuilder(engine::MeshData& mesh) : _mesh(mesh) {}

    void Root(engine::Vec3 offset, engine::Quat rotation = engine::Quat::Identity(),
              engine::Vec3 scale = engine::Vec3::One());
    void Place(engine::Vec3 offset, engine::Quat rotation = engine::Quat::Identity(),
               engine::Vec3 scale = engine::Vec3::One());
    void Unplace() { Place(engine::Vec3::Zero()); }

    // One face, wound as given: seen from outside, (b - a) x (c - a) points at the viewer.
    void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, const Paint& paint);
    void Quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, const Paint& paint);
    // A thin leaf, wing or flag: seen from both sides.
    void Panel(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, const Paint& paint);

    void Box(engine::Vec3 min, engine::Vec3 max, const Paint& sides, const Paint& top, const Paint& bottom);
    void Box(engine::Vec3 min, engine::Vec3 max, const Paint& paint) { Box(min, max, paint, paint, paint); }
    // A box whose edges are cut at `bevel`; the top face and the bevels around it take `top`.
    void BevelBox(engine::Vec3 min, engine::Vec3 max, float bevel, const Paint& sides, const Paint& top);
    void BevelBox(engine::Vec3 min, engine::Vec3 max, float bevel, const Paint& paint) {
        BevelBox(min, max, bevel, paint, paint);
    }
    // An upright prism, frustum or cone (topRadius 0) on the origin, `sides` faces around.
    void Prism(int sides, float bottomRadius, float topRadius, float height, const Paint& side, const Paint& caps,
               float phaseDegrees = 0);
    void Prism(int sides, float bottomRadius, float topRadius, float height, const Paint& paint,
               float phaseDegrees = 0) {
        Prism(sides, bottomRadius, topRadius, height, paint, paint, phaseDegrees);
    }
    void Ellipsoid(engine::Vec3 centre, engine::Vec3 radii, int segments, int rings, const Paint& paint);
    // A subdivided icosahedron whose corners are pushed in and out by up to `roughness` (a share
    // of the radius), the same way for the same seed: rocks, nuggets, bushes.
    void Blob(engine::Vec3 centre, engine::Vec3 radii, int detail, float roughness, std::uint32_t seed,
              const Paint& paint);
    // A prism from one point to another (placed inside the root only): limbs, horns, twigs, handles.
    void Rod(engine::Vec3 from, engine::Vec3 to, float fromRadius, float toRadius, int sides, const Paint& side,
             const Paint& caps);
    void Rod(engine::Vec3 from, engine::Vec3 to, float fromRadius, float toRadius, int sides, const Paint& paint) {
        Rod(from, to, fromRadius, toRadius, sides, paint, paint);
    }
    // A ring around the Z axis, standing in the XY plane.
    void Torus(engine::Vec3 centre, float majorRadius, float minorRadius, int segments, int sides, const Paint& paint);

private:
    engine::Vec3 Placed(engine::Vec3 p) const { return _matrix.MultiplyPoint(p); }
    void Emit(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, const Paint& paint);
    // A face of a shape that is convex around `inside` (placed coordinates): turned to face out.
    void Outward(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 inside, const Paint& paint);
    void Update();

    engine::MeshData& _mesh;
    engine::Mat4 _root;
    engine::Mat4 _local;
    engine::Mat4 _matrix;
};

// Lets the wind bend what was appended to `mesh` from corner `first` on: not at all at `ground`,
// fully (`strength`, 1 for a treetop) from `ground + height` up, and more the higher between.
void Sway(engine::MeshData& mesh, std::size_t first, float ground, float height, float strength);
// Makes what was appended from corner `first` on a surface that rises and falls with the swell.
void Swell(engine::MeshData& mesh, std::size_t first);

}  // namespace Hatchvale::Content
