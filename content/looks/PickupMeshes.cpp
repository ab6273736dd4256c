/*
 * Models the gem, the key and the four resource pickups from simple shapes, and adds them to the
 * library. Each maker takes an empty mesh with its shadow set from Pickup, then appends to it
 * through a MeshBuilder. A placement holds until the next one replaces it, so the order of Place
 * and shape calls matters. All faces are painted from palette cells, so the models change colour
 * with the theme.
 */
#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Vec3;
using C = PaletteCell;

namespace {

// Pickups hover: their origin is the middle of the model, above its shadow.
constexpr float PICKUP_SHADOW = 0.3f;

Paint Cell(PaletteCell cell) { return Paint::Cell(cell); }

MeshData Pickup() {
    MeshData mesh;
    mesh.blobShadowRadius = PICKUP_SHADOW;
    return mesh;
}

// A cut gem: a flat table, a short crown and a deep pointed pavilion.
MeshData Gem() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    // The crown stands on y = 0.02, exactly where the pavilion below ends (-0.26 + 0.28). Both
    // have radius 0.24 and the same phase there, so their corners meet; change one and the other
    // must follow.
    b.Place({0, 0.02f, 0});
    b.Prism(8, 0.24f, 0.14f, 0.12f, Cell(C::Gem), 22.5f);
    b.Place({0, -0.26f, 0});
    b.Prism(8, 0, 0.24f, 0.28f, Cell(C::Gem), 22.5f);
    return mesh;
}

// An old key standing upright towards the camera: a ring bow, a shaft and two teeth.
MeshData Key() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    const Paint gold = Cell(C::Gold);
    // The root tilts the whole key, so its parts can be laid out along a level X axis.
    b.Root({0, 0, 0}, Quat::AngleAxis(20, Vec3::Forward()));
    b.Torus({-0.2f, 0, 0}, 0.12f, 0.045f, 10, 4, gold);
    // The shaft starts at x = -0.09, within the ring's tube (-0.125 to -0.035), which hides the
    // joint. The teeth below end at y = -0.035, its underside.
    b.Box({-0.09f, -0.035f, -0.035f}, {0.3f, 0.035f, 0.035f}, gold);
    b.Box({0.16f, -0.14f, -0.03f}, {0.21f, -0.035f, 0.03f}, gold);
    b.Box({0.24f, -0.12f, -0.03f}, {0.3f, -0.035f, 0.03f}, gold);
    return mesh;
}

// Three logs, two below and one on top, with pale cut ends.
MeshData WoodPickup() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    // With a radius of 0.095 the logs need 0.19 between centres: the lower two are 0.2 apart and
    // the top one about 0.197 from each, so they nearly touch without cutting into each other.
    const Vec3 logs[] = {{0, -0.08f, -0.1f}, {0, -0.08f, 0.1f}, {0, 0.09f, 0}};
    for (const Vec3& at : logs)
        b.Rod(at - Vec3{0.24f, 0, 0}, at + Vec3{0.24f, 0, 0}, 0.095f, 0.095f, 7, Cell(C::Trunk), Cell(C::Path));
    return mesh;
}

MeshData StonePickup() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    // Before roughening, this stone and the next both reach down to y = -0.21, so they seem to
    // rest on one level.
    b.Blob({-0.08f, -0.05f, 0}, {0.2f, 0.16f, 0.18f}, 1, 0.18f, 51, Cell(C::Rock));
    b.Blob({0.16f, -0.1f, 0.06f}, {0.13f, 0.11f, 0.12f}, 0, 0.2f, 52, Cell(C::RockDark));
    b.Blob({0.04f, 0.1f, -0.04f}, {0.12f, 0.1f, 0.11f}, 0, 0.2f, 53, Cell(C::StoneTop));
    return mesh;
}

MeshData CrystalPickup() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    const struct {
        Vec3 base;
        Quat turn;
        float radius, length;
    } shards[] = {{{0, -0.25f, 0}, Quat::Identity(), 0.09f, 0.36f},
                  {{0.06f, -0.25f, 0}, Quat::AngleAxis(-32, Vec3::Forward()), 0.07f, 0.26f},
                  {{-0.06f, -0.25f, 0}, Quat::AngleAxis(30, Vec3::Forward()), 0.065f, 0.24f}};
    for (const auto& s : shards) {
        b.Place(s.base, s.turn);
        b.Prism(6, s.radius, s.radius, s.length, Cell(C::Crystal));
        // The tip starts at the shaft's far end, found by turning the shaft's length with the
        // shard; adding it straight up would detach the tips of the leaning shards.
        b.Place(s.base + s.turn * Vec3{0, s.length, 0}, s.turn);
        b.Prism(6, s.radius, 0, s.radius * 1.8f, Cell(C::Crystal));
    }
    return mesh;
}

// A stack of coins with one leaning on it.
MeshData GoldPickup() {
    MeshData mesh = Pickup();
    MeshBuilder b(mesh);
    for (int i = 0; i < 3; ++i) {
        // Coins 0.06 thick rise in steps of 0.065, leaving a thin gap that shows them apart. The
        // middle one is shifted by 0.03 and turned 18 degrees, half a face.
        b.Place({0.03f * static_cast<float>(i % 2), -0.2f + 0.065f * static_cast<float>(i), 0});
        b.Prism(10, 0.17f, 0.17f, 0.06f, Cell(C::Gold), 18.0f * static_cast<float>(i));
    }
    b.Place({0.22f, -0.02f, -0.04f}, Quat::AngleAxis(-70, Vec3::Right()));
    b.Prism(10, 0.15f, 0.15f, 0.05f, Cell(C::Gold));
    // Without this the nugget would be moved and tilted along with the leaning coin.
    b.Unplace();
    b.Blob({-0.14f, -0.05f, 0.06f}, {0.08f, 0.07f, 0.08f}, 0, 0.25f, 61, Cell(C::Gold));
    return mesh;
}

}  // namespace

// Each maker has its own mesh and builder, so a placement still set at the end of one, as in
// CrystalPickup, never reaches the next model.
void MakePickupMeshes(engine::LookLibrary& library) {
    library.meshes.Add("Gem", Gem());
    library.meshes.Add("Key", Key());
    library.meshes.Add("WoodPickup", WoodPickup());
    library.meshes.Add("StonePickup", StonePickup());
    library.meshes.Add("CrystalPickup", CrystalPickup());
    library.meshes.Add("GoldPickup", GoldPickup());
}

}  // namespace Hatchvale::Content
