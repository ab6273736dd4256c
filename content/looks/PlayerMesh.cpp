#include <cmath>

#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"
#include "content/looks/SkinLooks.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;

namespace {

Rgba Darker(Rgba c, float by) { return {c.r * by, c.g * by, c.b * by, 1}; }

// What the character wears on the back or the head; the camera sees the back most.
void Worn(MeshBuilder& b, const PlayerLook& look, const Paint& leather, const Paint& roll) {
    const Paint item = Paint::Own(look.Item);
    const Paint trim = Paint::Own(Darker(look.Item, 0.7f));
    switch (look.Worn) {
        case SkinWorn::Pack:
            // The pack and a bedroll on top of it.
            b.BevelBox({-0.16f, 0.42f, -0.27f}, {0.16f, 0.72f, -0.14f}, 0.04f, leather);
            b.Rod({-0.17f, 0.77f, -0.2f}, {0.17f, 0.77f, -0.2f}, 0.06f, 0.06f, 8, roll);
            break;
        case SkinWorn::Hat:
            // A wide brim with a tall crown and a band.
            b.Rod({0, 1.19f, -0.02f}, {0, 1.22f, -0.02f}, 0.36f, 0.36f, 12, item);
            b.Rod({0, 1.22f, -0.02f}, {0, 1.42f, -0.02f}, 0.2f, 0.17f, 10, item);
            b.Rod({0, 1.22f, -0.02f}, {0, 1.28f, -0.02f}, 0.205f, 0.2f, 10, trim);
            break;
        case SkinWorn::Cape:
            // From the shoulders down to the knees, flaring out behind.
            b.Panel({-0.24f, 0.78f, -0.16f}, {-0.32f, 0.18f, -0.3f}, {0.32f, 0.18f, -0.3f}, item);
            b.Panel({-0.24f, 0.78f, -0.16f}, {0.32f, 0.18f, -0.3f}, {0.24f, 0.78f, -0.16f}, item);
            b.Box({-0.25f, 0.74f, -0.18f}, {0.25f, 0.8f, 0.15f}, trim);
            break;
        case SkinWorn::Crown:
            // A gold band with five points, and the pack.
            b.Rod({0, 1.18f, -0.02f}, {0, 1.27f, -0.02f}, 0.19f, 0.19f, 10, item);
            for (int i = 0; i < 5; ++i) {
                const float a = static_cast<float>(i) * 6.2831853f / 5;
                const Vec3 at{std::sin(a) * 0.16f, 1.27f, std::cos(a) * 0.16f - 0.02f};
                b.Rod(at, at + Vec3{0, 0.12f, 0}, 0.045f, 0, 4, item);
            }
            b.BevelBox({-0.16f, 0.42f, -0.27f}, {0.16f, 0.72f, -0.14f}, 0.04f, leather);
            break;
        case SkinWorn::Backpack:
            // A tall frame pack, higher than the head, with a lamp on top.
            b.BevelBox({-0.2f, 0.36f, -0.36f}, {0.2f, 1.0f, -0.14f}, 0.05f, item);
            b.Box({-0.21f, 0.5f, -0.37f}, {0.21f, 0.56f, -0.13f}, trim);
            b.Rod({-0.21f, 1.06f, -0.26f}, {0.21f, 1.06f, -0.26f}, 0.08f, 0.08f, 8, roll);
            b.BevelBox({-0.05f, 1.12f, -0.3f}, {0.05f, 1.24f, -0.2f}, 0.02f, Paint::Own({1.0f, 0.9f, 0.4f}));
            break;
    }
}

// A blocky little miner, facing +Z, a pickaxe in the right hand (+X) and, in the game's own look,
// a pack on the back.
MeshData Player(const PlayerLook& look) {
    const Paint skin = Paint::Own({0.96f, 0.78f, 0.62f});
    const Paint hair = Paint::Own(look.Hair);
    const Paint shirt = Paint::Own(look.Shirt);
    const Paint trousers = Paint::Own(look.Trousers);
    const Paint boots = Paint::Own({0.34f, 0.21f, 0.12f});
    const Paint leather = Paint::Own({0.72f, 0.46f, 0.2f});
    const Paint roll = Paint::Own({0.86f, 0.3f, 0.24f});
    const Paint eye = Paint::Own({0.08f, 0.08f, 0.1f});
    const Paint wood = Paint::Own({0.62f, 0.42f, 0.22f});
    const Paint metal = Paint::Own({0.74f, 0.77f, 0.82f});

    MeshData mesh;
    mesh.blobShadowRadius = 0.42f;
    MeshBuilder b(mesh);
    for (float side : {-1.f, 1.f}) {
        const float x0 = side < 0 ? -0.19f : 0.03f, x1 = side < 0 ? -0.03f : 0.19f;
        b.BevelBox({x0, 0, -0.08f}, {x1, 0.12f, 0.13f}, 0.03f, boots);
        b.Box({x0 + 0.01f, 0.12f, -0.07f}, {x1 - 0.01f, 0.37f, 0.07f}, trousers);
    }
    b.BevelBox({-0.22f, 0.34f, -0.14f}, {0.22f, 0.77f, 0.14f}, 0.05f, shirt);
    b.Box({-0.225f, 0.38f, -0.145f}, {0.225f, 0.44f, 0.145f}, boots);
    b.BevelBox({-0.2f, 0.78f, -0.18f}, {0.2f, 1.14f, 0.18f}, 0.07f, skin);
    b.BevelBox({-0.215f, 1.02f, -0.2f}, {0.215f, 1.2f, 0.15f}, 0.06f, hair);
    b.Box({-0.212f, 0.84f, -0.195f}, {0.212f, 1.05f, -0.08f}, hair);
    b.Box({0.05f, 0.92f, 0.175f}, {0.11f, 1.0f, 0.19f}, eye);
    b.Box({-0.11f, 0.92f, 0.175f}, {-0.05f, 1.0f, 0.19f}, eye);

    // The free arm hangs at the left side.
    b.Box({-0.32f, 0.44f, -0.06f}, {-0.22f, 0.74f, 0.06f}, shirt);
    b.Box({-0.315f, 0.36f, -0.05f}, {-0.225f, 0.44f, 0.05f}, skin);
    // The arm that holds the pickaxe reaches forward from the right shoulder.
    const Vec3 shoulder{0.27f, 0.73f, 0};
    const Quat reach = Quat::AngleAxis(-55, Vec3::Right());
    b.Place(shoulder, reach);
    b.Box({-0.05f, -0.3f, -0.06f}, {0.05f, 0, 0.06f}, shirt);
    b.Box({-0.045f, -0.39f, -0.05f}, {0.045f, -0.3f, 0.05f}, skin);
    b.Unplace();

    // The pickaxe, gripped near the end of its handle and raised forward.
    const Vec3 hand = shoulder + reach * Vec3{0, -0.35f, 0};
    b.Root(hand, Quat::AngleAxis(30, Vec3::Right()));
    b.Rod({0, -0.1f, 0}, {0, 0.5f, 0}, 0.028f, 0.024f, 6, wood);
    b.BevelBox({-0.04f, 0.44f, -0.06f}, {0.04f, 0.54f, 0.06f}, 0.015f, metal);
    b.Rod({0, 0.49f, 0.05f}, {0, 0.44f, 0.26f}, 0.04f, 0.0f, 4, metal);
    b.Rod({0, 0.49f, -0.05f}, {0, 0.45f, -0.24f}, 0.04f, 0.0f, 4, metal);
    b.Root(Vec3::Zero());

    Worn(b, look, leather, roll);
    return mesh;
}

}  // namespace

void MakePlayerMesh(engine::LookLibrary& library) { library.meshes.Add("Player", Player(PlayerLook{})); }

void MakePlayerSkinMesh(engine::LookLibrary& library, const Skin& skin) {
    library.meshes.Add(Skin::LookName("Player", &skin), Player(skin.Player()));
}

}  // namespace Hatchvale::Content
