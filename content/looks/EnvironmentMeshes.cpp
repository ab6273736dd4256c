#include <cmath>

#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;
using C = PaletteCell;

namespace {

constexpr float HALF = LAND_SIDE * 0.5f;

Paint Cell(PaletteCell cell) { return Paint::Cell(cell); }

// A bought land: a slab of soil under a lawn whose top is the ground (y = 0), a rim that draws the
// grid, and a few tufts along the rim, clear of the spots where things stand and of the walkways
// from the middle to the pads at the middle of each edge.
MeshData LandTile() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.BevelBox({-HALF, -0.6f, -HALF}, {HALF, -0.03f, HALF}, 0.1f, Cell(C::Soil), Cell(C::GrassEdge));
    const float lawn = HALF - 0.32f;
    b.Box({-lawn, -0.06f, -lawn}, {lawn, 0, lawn}, Cell(C::GrassEdge), Cell(C::GrassTop), Cell(C::Soil));
    const std::size_t grass = mesh.vertices.size();
    const Vec3 tufts[] = {{-2.0f, 0, 1.25f}, {1.95f, 0, -1.3f}, {1.3f, 0, 1.95f}, {-1.25f, 0, -1.95f}, {2.0f, 0, 1.9f}};
    int i = 0;
    for (const Vec3& at : tufts) {
        b.Place(at);
        b.Prism(4, 0.09f, 0, 0.22f, Cell(C::LeavesDark), 20.0f * static_cast<float>(i));
        b.Place(at + Vec3{0.09f, 0, 0.05f});
        b.Prism(4, 0.06f, 0, 0.15f, Cell(C::Leaves), 45.0f);
        ++i;
    }
    Sway(mesh, grass, 0, 0.22f, 0.8f);
    b.Place({-1.95f, 0, -1.45f});
    b.Blob({0, 0, 0}, {0.14f, 0.06f, 0.11f}, 0, 0.1f, 21, Cell(C::Path));
    b.Place({1.2f, 0, 2.05f});
    b.Blob({0, 0, 0}, {0.1f, 0.05f, 0.12f}, 0, 0.1f, 22, Cell(C::Path));
    return mesh;
}

// A land for sale: a see-through slab over the cell with a brighter rim. Every corner is
// translucent, so the whole slab is drawn blended.
MeshData LockedTile() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint slab = Paint::Own({0.56f, 0.62f, 0.74f, 0.55f});
    const Paint rim = Paint::Own({0.84f, 0.89f, 0.98f, 0.8f});
    b.BevelBox({-HALF, -0.6f, -HALF}, {HALF, 0.15f, HALF}, 0.08f, slab);
    const float w = 0.22f, y0 = 0.15f, y1 = 0.26f;
    b.BevelBox({-HALF, y0, -HALF}, {HALF, y1, -HALF + w}, 0.03f, rim);
    b.BevelBox({-HALF, y0, HALF - w}, {HALF, y1, HALF}, 0.03f, rim);
    b.BevelBox({-HALF, y0, -HALF + w}, {-HALF + w, y1, HALF - w}, 0.03f, rim);
    b.BevelBox({HALF - w, y0, -HALF + w}, {HALF, y1, HALF - w}, 0.03f, rim);
    return mesh;
}

// Where the player stands to pay for the land beside it: a flat golden square with a dark frame
// and a dot in the middle.
// The ground under the whole map and far past it: a wide, flat slab.
MeshData GroundBelow() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Box({-300, -0.2f, -300}, {300, 0, 300}, Cell(C::LeavesDark), Cell(C::LeavesDark), Cell(C::Soil));
    return mesh;
}

MeshData PayPad() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const float h = 0.55f, w = 0.12f, y0 = 0.01f, y1 = 0.06f;
    const Paint frame = Cell(C::Trunk);
    b.Box({-h, y0, -h}, {h, y1 - 0.015f, h}, Cell(C::Gold));
    b.Box({-h, y0, -h}, {h, y1, -h + w}, frame);
    b.Box({-h, y0, h - w}, {h, y1, h}, frame);
    b.Box({-h, y0, -h + w}, {-h + w, y1, h - w}, frame);
    b.Box({h - w, y0, -h + w}, {h, y1, h - w}, frame);
    b.Box({-0.12f, y0, -0.12f}, {0.12f, y1, 0.12f}, frame);
    return mesh;
}

// Ground that is not a land: a cliff block with an overgrown top, as high as its solid collider
// reaches in most places.
MeshData Filler() {
    MeshData mesh;
    MeshBuilder b(mesh);
    // Two steps, the lower one a grassy ledge, so the cliff reads as layered rock.
    b.BevelBox({-HALF, -0.6f, -HALF}, {HALF, 0.6f, HALF}, 0.15f, Cell(C::Stone), Cell(C::Leaves));
    b.BevelBox({-HALF + 0.3f, 0.5f, -HALF + 0.3f}, {HALF - 0.3f, 1.3f, HALF - 0.3f}, 0.2f, Cell(C::RockDark),
               Cell(C::LeavesDark));
    b.Blob({-1.2f, 1.35f, 0.9f}, {0.7f, 0.45f, 0.6f}, 1, 0.15f, 31, Cell(C::Leaves));
    b.Blob({0.9f, 1.3f, -0.8f}, {0.55f, 0.38f, 0.5f}, 1, 0.15f, 32, Cell(C::LeavesDark));
    b.Blob({1.3f, 1.3f, 1.2f}, {0.45f, 0.35f, 0.4f}, 0, 0.15f, 33, Cell(C::Rock));
    b.Blob({-0.9f, 1.3f, -1.3f}, {0.35f, 0.25f, 0.3f}, 0, 0.15f, 34, Cell(C::Rock));
    return mesh;
}

// One unit of the border wall, standing on the origin; the wall's transform scales it to the
// wall's length, height and thickness.
MeshData Wall() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Box({-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, Cell(C::Stone), Cell(C::StoneTop), Cell(C::Stone));
    return mesh;
}

// A stone ring on two feet over a round step, filled with a glowing pane and leaning back a
// little so that it opens towards the camera.
MeshData Portal() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint stone = Paint::Own({0.46f, 0.43f, 0.58f});
    const Paint light = Paint::Own({0.6f, 0.56f, 0.74f});
    b.Prism(10, 0.8f, 0.72f, 0.12f, stone, light);
    b.BevelBox({-0.98f, 0, -0.2f}, {-0.58f, 0.5f, 0.2f}, 0.06f, stone, light);
    b.BevelBox({0.58f, 0, -0.2f}, {0.98f, 0.5f, 0.2f}, 0.06f, stone, light);
    const Vec3 centre{0, 1.2f, 0};
    const Quat lean = Quat::AngleAxis(12, Vec3::Right());
    b.Place(centre, lean);
    b.Torus({0, 0, 0}, 0.82f, 0.15f, 16, 6, light);
    // The glowing pane and its brighter heart; the pane is seen from both sides.
    const Quat facing = lean * Quat::AngleAxis(90, Vec3::Right());
    b.Place(centre + lean * Vec3{0, 0, -0.03f}, facing);
    b.Prism(16, 0.72f, 0.72f, 0.06f, Paint::Own({0.42f, 0.9f, 1.0f}));
    b.Place(centre + lean * Vec3{0, 0, -0.05f}, facing);
    b.Prism(12, 0.38f, 0.38f, 0.1f, Paint::Own({0.86f, 1.0f, 1.0f}));
    b.Unplace();
    // A keystone gem on top of the ring.
    b.Blob(centre + lean * Vec3{0, 0.98f, 0}, {0.16f, 0.2f, 0.16f}, 0, 0, 0, Paint::Own({1.0f, 0.45f, 0.8f}));
    return mesh;
}

// A small library: a hall on a plinth under a pitched roof, with corner columns, a door, two
// windows and an open book on the roof, all on the side that faces the camera (-Z).
MeshData BookBuilding() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.BevelBox({-1.25f, 0, -1.25f}, {1.25f, 0.25f, 1.25f}, 0.06f, Cell(C::Stone), Cell(C::StoneTop));
    b.Box({-1.0f, 0.25f, -0.9f}, {1.0f, 1.35f, 0.9f}, Cell(C::Path));
    for (float x : {-1.02f, 1.02f})
        for (float z : {-0.92f, 0.92f}) {
            b.Place({x, 0.25f, z});
            b.Prism(6, 0.13f, 0.11f, 1.1f, Cell(C::StoneTop));
        }
    b.Unplace();
    b.BevelBox({-1.2f, 1.35f, -1.1f}, {1.2f, 1.5f, 1.1f}, 0.04f, Cell(C::StoneTop));
    // The roof is a three-sided prism lying along X, its ridge up: 0.55 high over 1.0 either side.
    constexpr float RISE = 0.55f, RUN = 1.0f;
    b.Place({-1.3f, 1.5f + RISE / 3, 0}, Quat::AngleAxis(-90, Vec3::Forward()), {RISE / 1.5f, 2.6f, RUN / 0.866f});
    b.Prism(3, 1, 1, 1, Cell(C::Accent), Cell(C::StoneTop), 270);
    b.Unplace();
    b.Box({-0.27f, 0.25f, -0.93f}, {0.27f, 0.92f, -0.88f}, Cell(C::Trunk));
    b.Box({-0.75f, 0.62f, -0.92f}, {-0.45f, 0.95f, -0.88f}, Cell(C::Trunk));
    b.Box({0.45f, 0.62f, -0.92f}, {0.75f, 0.95f, -0.88f}, Cell(C::Trunk));
    // A big open book on the roof's slope that faces the camera: the building's sign.
    const float slope = std::atan2(RISE, RUN) * engine::RAD2DEG;
    b.Place({0, 1.5f + RISE * 0.5f, -RUN * 0.5f}, Quat::AngleAxis(-slope, Vec3::Right()));
    b.Box({-0.46f, 0, -0.3f}, {0.46f, 0.05f, 0.3f}, Cell(C::Gem));
    b.Box({-0.42f, 0.05f, -0.27f}, {-0.03f, 0.1f, 0.27f}, Cell(C::White));
    b.Box({0.03f, 0.05f, -0.27f}, {0.42f, 0.1f, 0.27f}, Cell(C::White));
    b.Box({-0.03f, 0.05f, -0.27f}, {0.03f, 0.07f, 0.27f}, Cell(C::Trunk));
    return mesh;
}

// A pine: a tapering trunk under three stacked cones.
MeshData Tree() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Prism(6, 0.16f, 0.11f, 0.9f, Cell(C::Trunk));
    const struct {
        float y, radius, height;
        PaletteCell cell;
    } tiers[] = {{0.55f, 0.85f, 1.0f, C::Leaves}, {1.05f, 0.67f, 0.9f, C::LeavesDark}, {1.55f, 0.47f, 0.8f, C::Leaves}};
    float phase = 0;
    for (const auto& tier : tiers) {
        b.Place({0, tier.y, 0});
        b.Prism(7, tier.radius, 0, tier.height, Cell(tier.cell), Cell(C::LeavesDark), phase);
        phase += 25;
    }
    // The crown sways about the trunk's foot, the tip most.
    Sway(mesh, 0, 0.3f, 2.05f, 1.0f);
    return mesh;
}

MeshData Rock() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Blob({0, 0.3f, 0}, {0.62f, 0.42f, 0.55f}, 1, 0.16f, 3, Cell(C::Rock));
    b.Blob({0.42f, 0.18f, -0.28f}, {0.3f, 0.24f, 0.28f}, 1, 0.2f, 7, Cell(C::RockDark));
    b.Blob({-0.4f, 0.12f, -0.32f}, {0.22f, 0.17f, 0.2f}, 0, 0.2f, 11, Cell(C::Rock));
    return mesh;
}

// A hexagonal crystal with a pointed tip, from `base` along `turn`'s up.
void Shard(MeshBuilder& b, Vec3 base, Quat turn, float radius, float length) {
    b.Place(base, turn);
    b.Prism(6, radius, radius * 0.92f, length, Cell(C::Crystal));
    b.Place(base + turn * Vec3{0, length, 0}, turn);
    b.Prism(6, radius * 0.92f, 0, radius * 1.8f, Cell(C::Crystal));
    b.Unplace();
}

MeshData Crystal() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Blob({0, 0.08f, 0}, {0.55f, 0.22f, 0.48f}, 1, 0.18f, 5, Cell(C::RockDark));
    Shard(b, {0, 0.05f, 0}, Quat::Identity(), 0.17f, 1.0f);
    Shard(b, {0.22f, 0.05f, 0.08f}, Quat::AngleAxis(-28, Vec3::Forward()), 0.12f, 0.7f);
    Shard(b, {-0.2f, 0.05f, 0.05f}, Quat::AngleAxis(24, Vec3::Forward()) * Quat::AngleAxis(10, Vec3::Right()), 0.13f,
          0.8f);
    Shard(b, {0.05f, 0.05f, -0.22f}, Quat::AngleAxis(-30, Vec3::Right()), 0.11f, 0.55f);
    Shard(b, {-0.1f, 0.05f, 0.24f}, Quat::AngleAxis(32, Vec3::Right()), 0.09f, 0.45f);
    return mesh;
}

// A dark rock with gold nuggets set into its surface.
MeshData GoldVein() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Vec3 centre{0, 0.3f, 0}, radii{0.62f, 0.44f, 0.56f};
    b.Blob(centre, radii, 1, 0.14f, 13, Cell(C::RockDark));
    b.Blob({-0.4f, 0.14f, 0.3f}, {0.26f, 0.2f, 0.24f}, 0, 0.2f, 17, Cell(C::Rock));
    const Vec3 spots[] = {{0.3f, 0.8f, -0.4f}, {-0.5f, 0.6f, -0.5f}, {0.7f, 0.4f, 0.1f},
                          {-0.1f, 0.9f, 0.3f}, {0.2f, 0.3f, -0.9f},  {-0.8f, 0.3f, -0.1f}};
    std::uint32_t seed = 40;
    for (const Vec3& spot : spots) {
        const Vec3 d = spot.Normalized();
        const Vec3 at = centre + Vec3::Scale(d, radii) * 0.97f;
        b.Blob(at, {0.12f, 0.1f, 0.12f}, 0, 0.25f, seed++, Cell(C::Gold));
    }
    return mesh;
}

}  // namespace

void MakeEnvironmentMeshes(engine::LookLibrary& library) {
    library.meshes.Add("LandTile", LandTile());
    library.meshes.Add("LockedTile", LockedTile());
    library.meshes.Add("PayPad", PayPad());
    library.meshes.Add("GroundBelow", GroundBelow());
    library.meshes.Add("Filler", Filler());
    library.meshes.Add("Wall", Wall());
    library.meshes.Add("Portal", Portal());
    library.meshes.Add("BookBuilding", BookBuilding());
    library.meshes.Add("Tree", Tree());
    library.meshes.Add("Rock", Rock());
    library.meshes.Add("Crystal", Crystal());
    library.meshes.Add("GoldVein", GoldVein());
}

}  // namespace Hatchvale::Content
