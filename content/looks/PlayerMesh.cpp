#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;

namespace {

// A blocky little miner, facing +Z, a pickaxe in the right hand (+X) and a pack on the back,
// which is the side the camera sees most.
MeshData Player() {
    const Paint skin = Paint::Own({0.96f, 0.78f, 0.62f});
    const Paint hair = Paint::Own({0.42f, 0.26f, 0.14f});
    const Paint shirt = Paint::Own({0.24f, 0.55f, 0.88f});
    const Paint trousers = Paint::Own({0.3f, 0.27f, 0.42f});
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

    // The pack and a bedroll on top of it.
    b.BevelBox({-0.16f, 0.42f, -0.27f}, {0.16f, 0.72f, -0.14f}, 0.04f, leather);
    b.Rod({-0.17f, 0.77f, -0.2f}, {0.17f, 0.77f, -0.2f}, 0.06f, 0.06f, 8, roll);
    return mesh;
}

}  // namespace

void MakePlayerMesh(engine::LookLibrary& library) { library.meshes.Add("Player", Player()); }

}  // namespace Hatchvale::Content
