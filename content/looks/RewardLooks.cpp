/*
 * Paints three 64 by 64 icons and builds one model, then hands them to the look library under
 * fixed names. The icons are layered back to front, because a later fill covers an earlier one, so
 * the order of calls within a picture matters. The model is stacked from boxes, where the top
 * height of one part is the bottom height of the part it carries.
 */
#include "content/looks/RewardLooks.h"
#include <cmath>
#include <vector>

#include "content/looks/MeshBuilder.h"
#include "content/looks/SpritePainter.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Rgba;
using engine::TextureData;
using engine::Vec3;
using C = PaletteCell;
using P = SpritePainter;

namespace {

constexpr int SIZE = 64;
constexpr Rgba OUTLINE{0.1f, 0.08f, 0.1f, 0.9f};
constexpr Rgba WOOD{0.62f, 0.38f, 0.18f, 1};
constexpr Rgba WOOD_DARK{0.44f, 0.25f, 0.12f, 1};
constexpr Rgba BAND{1, 0.8f, 0.24f, 1};

// The grown shape goes down first and the fill covers its middle, which leaves a dark rim
// `outline` pixels wide outside the shape. The fill itself keeps its size, so a picture needs that
// much spare room at its borders.
void Outlined(SpritePainter& painter, const SignedDistance& shape, Rgba fill, float outline = 2.5f) {
    painter.Fill(P::Grow(shape, outline), OUTLINE);
    painter.Fill(shape, fill);
}

// A closed chest: a rounded lid over a box, a golden band and lock.
TextureData Chest() {
    SpritePainter painter(SIZE, SIZE);
    Outlined(painter, P::RoundedBox({32, 40}, {24, 14}, 3), WOOD);
    Outlined(painter, P::RoundedBox({32, 22}, {24, 9}, 8), WOOD_DARK);
    // Lies over the seam: the box starts at y 26, the lid ends at y 31, and the band runs from
    // 26.5 to 31.5.
    painter.Fill(P::RoundedBox({32, 29}, {25, 2.5f}, 1), BAND);
    Outlined(painter, P::RoundedBox({32, 32}, {5, 6}, 2), BAND, 1.5f);
    painter.Fill(P::Circle({32, 31}, 1.6f), OUTLINE);
    return painter.Take();
}

// An opened chest: the lid thrown back and a glow over the empty box.
TextureData ChestOpen() {
    SpritePainter painter(SIZE, SIZE);
    // A softness of 8 fades the glow from radius 18 to radius 26. It is painted first so that lid
    // and box stand in front of it.
    painter.Fill(P::Circle({32, 30}, 22), Rgba{1, 0.95f, 0.6f, 0.35f}, 8);
    Outlined(painter, P::RoundedBox({32, 15}, {22, 6}, 5), WOOD_DARK);
    Outlined(painter, P::RoundedBox({32, 44}, {24, 12}, 3), WOOD);
    painter.Fill(P::RoundedBox({32, 35}, {21, 3}, 2), Rgba{0.25f, 0.14f, 0.08f, 1});
    painter.Fill(P::RoundedBox({32, 41}, {25, 2.5f}, 1), BAND);
    return painter.Take();
}

// A gear: the settings.
TextureData Gear() {
    SpritePainter painter(SIZE, SIZE);
    std::vector<SignedDistance> teeth{P::Circle({32, 32}, 19)};
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * engine::PI / 4;
        const engine::Vec2 d{std::cos(a), std::sin(a)};
        // Each tooth starts at radius 18, inside the disc of 19, so no gap shows. Its round end
        // reaches 24 + 4.5 = 28.5, and the outline brings that to 31 of the 32 pixels available.
        teeth.push_back(P::Capsule({32 + d.x * 18, 32 + d.y * 18}, {32 + d.x * 24, 32 + d.y * 24}, 4.5f));
    }
    // Disc and teeth are joined before outlining; outlined one by one, each tooth would draw its
    // dark rim across the disc.
    Outlined(painter, P::Union(std::move(teeth)), Rgba{0.86f, 0.88f, 0.92f, 1});
    Outlined(painter, P::Circle({32, 32}, 7), Rgba{0.35f, 0.38f, 0.45f, 1}, 2);
    return painter.Take();
}

// The upgrades building: a workshop on a stone base with an anvil on its roof and a chimney.
MeshData UpgradesBuilding() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint stone = Paint::Cell(C::Stone), top = Paint::Cell(C::StoneTop), accent = Paint::Cell(C::Accent);
    b.BevelBox({-1.25f, 0, -1.25f}, {1.25f, 0.25f, 1.25f}, 0.06f, stone, top);
    b.Box({-1.0f, 0.25f, -0.9f}, {1.0f, 1.2f, 0.9f}, Paint::Cell(C::Trunk));
    b.BevelBox({-1.15f, 1.2f, -1.05f}, {1.15f, 1.4f, 1.05f}, 0.05f, accent, accent);
    b.Box({0.45f, 1.4f, 0.3f}, {0.8f, 2.1f, 0.65f}, stone, top, stone);
    // The anvil, the building's sign, faces the camera.
    b.Box({-0.55f, 1.4f, -0.35f}, {0.15f, 1.55f, 0.05f}, Paint::Cell(C::Gem));
    b.Box({-0.4f, 1.55f, -0.3f}, {0.0f, 1.7f, 0.0f}, Paint::Cell(C::Gem));
    b.Box({-0.75f, 1.7f, -0.4f}, {0.35f, 1.85f, 0.1f}, Paint::Cell(C::Gem));
    // The panel straddles the wall's face at z -0.9 and stands 0.03 in front of it, so the two
    // surfaces never share a plane and flicker.
    b.Box({-0.3f, 0.25f, -0.93f}, {0.3f, 0.95f, -0.88f}, Paint::Cell(C::Soil));
    return mesh;
}

}  // namespace

void MakeRewardLooks(engine::LookLibrary& library) {
    library.textures.Add("Chest", Chest());
    library.textures.Add("ChestOpen", ChestOpen());
    library.textures.Add("Gear", Gear());
    library.meshes.Add("UpgradesBuilding", UpgradesBuilding());
}

}  // namespace Hatchvale::Content
