#include <cmath>

#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"
#include "content/looks/PlayerParts.h"
#include "content/looks/SkinLooks.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;

namespace {

constexpr Rgba SKIN{0.96f, 0.78f, 0.62f}, BOOTS{0.34f, 0.21f, 0.12f};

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

// A blocky little miner, facing +Z: the body, the head and what is worn. The legs and the arms
// are parts of their own (see PLAYER_PARTS), so that a stride and a blow move them apart.
MeshData Player(const PlayerLook& look) {
    const Paint skin = Paint::Own(SKIN);
    const Paint hair = Paint::Own(look.Hair);
    const Paint shirt = Paint::Own(look.Shirt);
    const Paint boots = Paint::Own(BOOTS);
    const Paint leather = Paint::Own({0.72f, 0.46f, 0.2f});
    const Paint roll = Paint::Own({0.86f, 0.3f, 0.24f});
    const Paint eye = Paint::Own({0.08f, 0.08f, 0.1f});

    MeshData mesh;
    mesh.blobShadowRadius = 0.42f;
    MeshBuilder b(mesh);
    b.BevelBox({-0.22f, 0.34f, -0.14f}, {0.22f, 0.77f, 0.14f}, 0.05f, shirt);
    b.Box({-0.225f, 0.38f, -0.145f}, {0.225f, 0.44f, 0.145f}, boots);
    b.BevelBox({-0.2f, 0.78f, -0.18f}, {0.2f, 1.14f, 0.18f}, 0.07f, skin);
    b.BevelBox({-0.215f, 1.02f, -0.2f}, {0.215f, 1.2f, 0.15f}, 0.06f, hair);
    b.Box({-0.212f, 0.84f, -0.195f}, {0.212f, 1.05f, -0.08f}, hair);
    b.Box({0.05f, 0.92f, 0.175f}, {0.11f, 1.0f, 0.19f}, eye);
    b.Box({-0.11f, 0.92f, 0.175f}, {-0.05f, 1.0f, 0.19f}, eye);
    Worn(b, look, leather, roll);
    return mesh;
}

// A leg hanging from its hip: the trousers and a boot, the toe forward.
MeshData Leg(const PlayerLook& look) {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.BevelBox({-0.08f, -0.37f, -0.08f}, {0.08f, -0.25f, 0.13f}, 0.03f, Paint::Own(BOOTS));
    b.Box({-0.07f, -0.25f, -0.07f}, {0.07f, 0.0f, 0.07f}, Paint::Own(look.Trousers));
    return mesh;
}

// The free arm, hanging from its shoulder.
MeshData FreeArm(const PlayerLook& look) {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Box({-0.05f, -0.3f, -0.06f}, {0.05f, 0, 0.06f}, Paint::Own(look.Shirt));
    b.Box({-0.045f, -0.38f, -0.05f}, {0.045f, -0.3f, 0.05f}, Paint::Own(SKIN));
    return mesh;
}

// The arm that holds the pickaxe, reaching forward from its shoulder, and the pickaxe gripped
// near the end of its handle and raised forward.
MeshData PickaxeArm(const PlayerLook& look) {
    const Paint wood = Paint::Own({0.62f, 0.42f, 0.22f});
    const Paint metal = Paint::Own({0.74f, 0.77f, 0.82f});
    MeshData mesh;
    MeshBuilder b(mesh);
    const Quat reach = Quat::AngleAxis(-55, Vec3::Right());
    b.Place(Vec3::Zero(), reach);
    b.Box({-0.05f, -0.3f, -0.06f}, {0.05f, 0, 0.06f}, Paint::Own(look.Shirt));
    b.Box({-0.045f, -0.39f, -0.05f}, {0.045f, -0.3f, 0.05f}, Paint::Own(SKIN));
    b.Unplace();
    b.Root(reach * Vec3{0, -0.35f, 0}, Quat::AngleAxis(30, Vec3::Right()));
    b.Rod({0, -0.1f, 0}, {0, 0.5f, 0}, 0.028f, 0.024f, 6, wood);
    b.BevelBox({-0.04f, 0.44f, -0.06f}, {0.04f, 0.54f, 0.06f}, 0.015f, metal);
    b.Rod({0, 0.49f, 0.05f}, {0, 0.44f, 0.26f}, 0.04f, 0.0f, 4, metal);
    b.Rod({0, 0.49f, -0.05f}, {0, 0.45f, -0.24f}, 0.04f, 0.0f, 4, metal);
    b.Root(Vec3::Zero());
    return mesh;
}

MeshData Part(std::string_view part, const PlayerLook& look) {
    if (part == PLAYER_ARM) return PickaxeArm(look);
    if (part == PLAYER_FREE_ARM) return FreeArm(look);
    return Leg(look);
}

void AddPlayer(engine::LookLibrary& library, const Skin* skin, const PlayerLook& look) {
    library.meshes.Add(Skin::LookName("Player", skin), Player(look));
    for (const PlayerPart& part : PLAYER_PARTS)
        library.meshes.Add(Skin::LookName(PlayerPartMesh(part), skin), Part(part.name, look));
}

}  // namespace

void MakePlayerMesh(engine::LookLibrary& library) { AddPlayer(library, nullptr, PlayerLook{}); }

void MakePlayerSkinMesh(engine::LookLibrary& library, const Skin& skin) { AddPlayer(library, &skin, skin.Player()); }

}  // namespace Hatchvale::Content
