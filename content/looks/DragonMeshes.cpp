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

enum class Element { Stone, Leaf, Crystal, Fire };

struct DragonColors {
    Rgba body, belly, accent, horn, wing;
};

DragonColors ColorsOf(Element element, bool adult, const DragonColouring* colouring) {
    DragonColors c;
    switch (element) {
        case Element::Stone: c = {{0.58f, 0.54f, 0.5f}, {0.8f, 0.72f, 0.58f}, {0.42f, 0.38f, 0.35f}, {0.88f, 0.82f, 0.7f}, {0.68f, 0.6f, 0.52f}}; break;
        case Element::Leaf: c = {{0.38f, 0.72f, 0.3f}, {0.88f, 0.92f, 0.58f}, {0.58f, 0.9f, 0.3f}, {0.6f, 0.44f, 0.26f}, {0.52f, 0.82f, 0.4f}}; break;
        case Element::Crystal: c = {{0.44f, 0.52f, 0.92f}, {0.8f, 0.86f, 1.0f}, {0.6f, 0.95f, 1.0f}, {0.88f, 0.92f, 1.0f}, {0.62f, 0.56f, 0.96f}}; break;
        case Element::Fire: c = {{0.88f, 0.27f, 0.15f}, {1.0f, 0.78f, 0.38f}, {1.0f, 0.64f, 0.1f}, {0.32f, 0.13f, 0.1f}, {0.96f, 0.46f, 0.2f}}; break;
    }
    // A colouring dresses the body; the crest keeps the element's colour.
    if (colouring) {
        c.body = colouring->Body;
        c.belly = colouring->Belly;
        c.wing = colouring->Wing;
        c.horn = colouring->Horn;
    }
    // The grown form of a kind wears deeper colours than its baby.
    if (adult) {
        auto deepen = [](Rgba& v) { v = {v.r * 0.82f, v.g * 0.82f, v.b * 0.82f, 1}; };
        deepen(c.body);
        deepen(c.wing);
    }
    return c;
}

// What grows along the spine and ends the tail marks the element.
void Crest(MeshBuilder& b, Element element, Vec3 at, float size, const DragonColors& c, std::uint32_t seed) {
    const Paint accent = Paint::Own(c.accent);
    switch (element) {
        case Element::Stone: b.Blob(at, Vec3{1.0f, 0.8f, 1.0f} * size, 0, 0.25f, seed, accent); break;
        case Element::Leaf:
            b.Panel(at + Vec3{0, 0, size}, at + Vec3{0, size * 2.2f, -size * 0.4f}, at + Vec3{0, 0, -size}, accent);
            break;
        case Element::Crystal: b.Rod(at, at + Vec3{0, size * 2.4f, -size * 0.8f}, size * 0.55f, 0, 5, accent); break;
        case Element::Fire:
            b.Rod(at, at + Vec3{0, size * 2.6f, -size * 0.6f}, size * 0.7f, 0, 5, accent);
            b.Rod(at + Vec3{0, 0, size * 0.2f}, at + Vec3{0, size * 1.6f, -size * 0.2f}, size * 0.45f, 0, 5, Paint::Own({1.0f, 0.9f, 0.35f}));
            break;
    }
}

// A four-legged dragon facing +Z with its feet on the ground. Babies are round, big-headed and
// wingless; adults are longer, with a neck, bigger horns and wings.
MeshData Dragon(Element element, bool adult, const DragonColouring* colouring = nullptr) {
    const DragonColors c = ColorsOf(element, adult, colouring);
    const Paint body = Paint::Own(c.body), belly = Paint::Own(c.belly), horn = Paint::Own(c.horn), wing = Paint::Own(c.wing);
    const Paint eye = Paint::Own({0.08f, 0.07f, 0.1f}), glint = Paint::Own({1, 1, 1});

    MeshData mesh;
    mesh.blobShadowRadius = adult ? 0.85f : 0.45f;
    MeshBuilder b(mesh);
    const float s = adult ? 1.35f : 0.75f;
    b.Root(Vec3::Zero(), Quat::Identity(), {s, s, s});

    const Vec3 torso{0, 0.45f, 0};
    const Vec3 torsoRadii = adult ? Vec3{0.3f, 0.27f, 0.46f} : Vec3{0.3f, 0.28f, 0.36f};
    b.Ellipsoid(torso, torsoRadii, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.06f, 0.1f}, Vec3{0.23f, 0.2f, 0.3f}, 8, 5, belly);

    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f}) {
            const Vec3 hip{x * 0.17f, 0.32f, z * (adult ? 0.26f : 0.18f)};
            b.Rod(hip, {hip.x * 1.15f, 0, hip.z + 0.03f}, 0.085f, 0.075f, 5, body);
        }

    // Neck and head: a baby's head sits on its body, an adult's reaches up and forward.
    const Vec3 head = adult ? Vec3{0, 0.98f, 0.58f} : Vec3{0, 0.86f, 0.3f};
    const Vec3 headRadii = adult ? Vec3{0.2f, 0.19f, 0.24f} : Vec3{0.27f, 0.25f, 0.27f};
    if (adult) b.Rod(torso + Vec3{0, 0.1f, 0.3f}, head, 0.16f, 0.12f, 6, body);
    b.Ellipsoid(head, headRadii, 8, 6, body);
    const Vec3 snout = head + Vec3{0, -0.05f, headRadii.z * 0.85f};
    b.BevelBox(snout + Vec3{-0.12f, -0.08f, -0.05f}, snout + Vec3{0.12f, 0.07f, 0.16f}, 0.04f, body, belly);
    for (float x : {-1.f, 1.f}) {
        const Vec3 e = head + Vec3{x * headRadii.x * 0.62f, headRadii.y * 0.25f, headRadii.z * 0.72f};
        b.Box(e - Vec3{0.045f, 0.05f, 0.03f}, e + Vec3{0.045f, 0.05f, 0.03f}, eye);
        b.Box(e + Vec3{x * 0.005f - 0.015f, 0.015f, 0.03f}, e + Vec3{x * 0.005f + 0.015f, 0.045f, 0.035f}, glint);
        const Vec3 root = head + Vec3{x * headRadii.x * 0.5f, headRadii.y * 0.75f, -headRadii.z * 0.3f};
        const float length = adult ? 0.34f : 0.16f;
        b.Rod(root, root + Vec3{x * 0.06f, length * 0.7f, -length * 0.75f}, adult ? 0.06f : 0.045f, 0, 5, horn);
    }

    // The tail curls up behind in three tapering links and ends in the element's mark.
    Vec3 joint = torso + Vec3{0, -0.05f, -torsoRadii.z * 0.85f};
    const float links = adult ? 0.26f : 0.17f;
    const Vec3 directions[] = {{0, -0.05f, -1}, {0, 0.25f, -1}, {0, 0.6f, -0.8f}};
    float radius = 0.13f;
    for (const Vec3& d : directions) {
        const Vec3 next = joint + d.Normalized() * links;
        b.Rod(joint, next, radius, radius * 0.65f, 5, body);
        joint = next;
        radius *= 0.65f;
    }
    Crest(b, element, joint, 0.06f, c, 7);

    // Along the spine.
    const int crests = adult ? 4 : 3;
    for (int i = 0; i < crests; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(crests - 1);
        const float z = torsoRadii.z * (0.5f - 1.2f * t);
        const float y = torso.y + torsoRadii.y * std::sqrt(std::fmax(0.0f, 1 - (z / torsoRadii.z) * (z / torsoRadii.z))) - 0.03f;
        Crest(b, element, {0, y, z}, adult ? 0.07f : 0.05f, c, 11 + static_cast<std::uint32_t>(i));
    }

    // Wings: a bony leading edge and a membrane in two panels; a baby has only stubs.
    for (float x : {-1.f, 1.f}) {
        const Vec3 shoulder{x * 0.2f, torso.y + torsoRadii.y * 0.7f, 0.12f};
        if (adult) {
            const Vec3 tip = shoulder + Vec3{x * 1.0f, 0.55f, -0.3f};
            const Vec3 outer = shoulder + Vec3{x * 0.85f, 0.05f, -0.55f};
            const Vec3 inner = shoulder + Vec3{x * 0.35f, -0.05f, -0.55f};
            b.Rod(shoulder, tip, 0.045f, 0.02f, 4, horn);
            b.Panel(shoulder, tip, outer, wing);
            b.Panel(shoulder, outer, inner, wing);
        } else {
            b.Panel(shoulder, shoulder + Vec3{x * 0.22f, 0.16f, -0.12f}, shoulder + Vec3{x * 0.12f, 0, -0.2f}, wing);
        }
    }
    return mesh;
}

// A spotted egg standing on its broad end.
MeshData Egg() {
    MeshData mesh;
    mesh.blobShadowRadius = 0.3f;
    MeshBuilder b(mesh);
    const Vec3 centre{0, 0.36f, 0}, radii{0.27f, 0.36f, 0.27f};
    b.Ellipsoid(centre, radii, 10, 7, Paint::Own({0.96f, 0.9f, 0.76f}));
    const Vec3 spots[] = {{0.6f, 0.3f, -0.7f}, {-0.7f, 0.5f, -0.4f}, {0.1f, -0.2f, -1}, {-0.4f, -0.3f, 0.8f}, {0.8f, -0.1f, 0.4f}, {-0.2f, 0.8f, 0.3f}};
    std::uint32_t seed = 70;
    for (const Vec3& spot : spots) {
        const Vec3 at = centre + Vec3::Scale(spot.Normalized(), radii) * 0.97f;
        b.Blob(at, {0.06f, 0.06f, 0.06f}, 0, 0.1f, seed++, Paint::Own({0.36f, 0.68f, 0.62f}));
    }
    return mesh;
}

// A ring of twigs around a bed of straw, wide enough for an egg.
MeshData Nest() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint straw = Paint::Own({0.88f, 0.75f, 0.42f});
    b.Prism(10, 0.44f, 0.5f, 0.08f, straw);
    const int twigs = 12;
    for (int i = 0; i < twigs; ++i) {
        const float a0 = 2 * engine::PI * static_cast<float>(i) / twigs, a1 = a0 + 0.75f;
        const float r = 0.52f, y = 0.08f + 0.05f * static_cast<float>(i % 2);
        const Paint twig = Paint::Own(i % 3 == 0 ? Rgba{0.42f, 0.28f, 0.15f} : Rgba{0.54f, 0.37f, 0.2f});
        b.Rod({std::sin(a0) * r, y, std::cos(a0) * r}, {std::sin(a1) * r, y + 0.04f, std::cos(a1) * r}, 0.05f, 0.04f, 5, twig);
    }
    return mesh;
}

// The nest's store meter: a slim pillar 3.7 tall that rises out of the ground beside the nest as
// the store fills, flush with the ground when empty. Its top is a bright cap, so even a low meter
// reads at a glance.
MeshData NestFill() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint body = Paint::Own({0.98f, 0.78f, 0.3f});
    const Paint cap = Paint::Own({1.0f, 0.95f, 0.7f});
    b.Prism(6, 0.16f, 0.16f, 3.55f, body);
    b.Rod({0, 3.55f, 0}, {0, 3.7f, 0}, 0.16f, 0.04f, 6, cap);
    return mesh;
}

}  // namespace

namespace {

struct Kind {
    const char* name;
    Element element;
    bool adult;
};
constexpr Kind KINDS[] = {{"Pebble", Element::Stone, false},  {"Boulder", Element::Stone, true},   {"Sprout", Element::Leaf, false},
                          {"Grove", Element::Leaf, true},      {"Glimmer", Element::Crystal, false}, {"Prism", Element::Crystal, true},
                          {"Ember", Element::Fire, false},     {"Inferno", Element::Fire, true}};

}  // namespace

void MakeDragonMeshes(engine::LookLibrary& library) {
    library.meshes.Add("NestFill", NestFill());
    library.meshes.Add("Egg", Egg());
    library.meshes.Add("Nest", Nest());
    for (const Kind& kind : KINDS) library.meshes.Add(kind.name, Dragon(kind.element, kind.adult));
}

void MakeDragonSkinMeshes(engine::LookLibrary& library, const Skin& skin) {
    for (const Kind& kind : KINDS)
        library.meshes.Add(Skin::LookName(kind.name, &skin), Dragon(kind.element, kind.adult, &skin.Dragons()));
}

}  // namespace Hatchvale::Content
