#include <cmath>
#include <iterator>
#include <string_view>

#include "content/looks/DragonParts.h"
#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"
#include "content/looks/SkinLooks.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;

namespace {

using DragonParts::Colors;

enum class Element { Stone, Leaf, Crystal, Fire };

Colors ColorsOf(Element element, bool adult, const DragonColouring* colouring) {
    Colors c;
    switch (element) {
        case Element::Stone:
            c = {{0.58f, 0.54f, 0.5f},
                 {0.8f, 0.72f, 0.58f},
                 {0.42f, 0.38f, 0.35f},
                 {0.88f, 0.82f, 0.7f},
                 {0.68f, 0.6f, 0.52f}};
            break;
        case Element::Leaf:
            c = {{0.38f, 0.72f, 0.3f},
                 {0.88f, 0.92f, 0.58f},
                 {0.58f, 0.9f, 0.3f},
                 {0.6f, 0.44f, 0.26f},
                 {0.52f, 0.82f, 0.4f}};
            break;
        case Element::Crystal:
            c = {{0.44f, 0.52f, 0.92f},
                 {0.8f, 0.86f, 1.0f},
                 {0.6f, 0.95f, 1.0f},
                 {0.88f, 0.92f, 1.0f},
                 {0.62f, 0.56f, 0.96f}};
            break;
        case Element::Fire:
            c = {{0.88f, 0.27f, 0.15f},
                 {1.0f, 0.78f, 0.38f},
                 {1.0f, 0.64f, 0.1f},
                 {0.32f, 0.13f, 0.1f},
                 {0.96f, 0.46f, 0.2f}};
            break;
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

// Every model faces +Z with its feet on the ground at the origin. A baby is round and big-headed
// with little or no wing; its adult keeps the baby's marks (the stone's plates, the leaf's
// sprouts, the crystal's horn, the fire's crest) and grows them, with a neck and full wings.

// A squat, round pebble of a baby: stubby legs, nub horns, a row of little stones on its back and
// a short tail ending in a knob.
void Pebble(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn);
    const Vec3 torso{0, 0.4f, 0};
    b.Ellipsoid(torso, {0.38f, 0.3f, 0.36f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.07f, 0.12f}, {0.28f, 0.2f, 0.26f}, 8, 5, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.28f, 0.24f, 0.18f, -0.16f, 0.11f, body);
    DragonParts::Head(b, {0, 0.74f, 0.3f}, {0.29f, 0.25f, 0.26f}, 0.1f, c);
    DragonParts::Horns(b, {0.14f, 0.94f, 0.22f}, {0.17f, 1.0f, 0.18f}, {0.18f, 1.04f, 0.12f}, 0.05f, horn);
    std::uint32_t seed = 11;
    for (float z : {0.08f, -0.1f, -0.26f})
        b.Blob({0, 0.66f + z * 0.4f, z}, Vec3{0.1f, 0.08f, 0.1f}, 0, 0.25f, seed++, accent);
    const Vec3 tip =
        DragonParts::Tail(b, torso + Vec3{0, -0.1f, -0.3f}, {{0, -0.1f, -1}, {0, 0.3f, -1}}, 0.17f, 0.12f, body);
    b.Blob(tip, {0.09f, 0.08f, 0.09f}, 0, 0.2f, 7, accent);
}

// A heavy boulder of an adult, broad and low on thick legs: a short neck, a brow, bull's horns
// curving forward, boulders along its back, a club on its tail and short stony wings.
void Boulder(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn),
                wing = Paint::Own(c.wing);
    const Vec3 torso{0, 0.52f, 0};
    b.Ellipsoid(torso, {0.44f, 0.32f, 0.52f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.09f, 0.1f}, {0.34f, 0.22f, 0.4f}, 8, 5, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.36f, 0.28f, 0.3f, -0.3f, 0.13f, body);
    b.Rod(torso + Vec3{0, 0.05f, 0.38f}, {0, 0.68f, 0.66f}, 0.2f, 0.16f, 6, body);
    const Vec3 head{0, 0.7f, 0.74f};
    DragonParts::Head(b, head, {0.22f, 0.19f, 0.22f}, 0.12f, c);
    b.BevelBox(head + Vec3{-0.2f, 0.1f, 0.04f}, head + Vec3{0.2f, 0.19f, 0.2f}, 0.04f, accent);
    DragonParts::Horns(b, head + Vec3{0.16f, 0.12f, -0.02f}, head + Vec3{0.34f, 0.2f, -0.02f},
                       head + Vec3{0.36f, 0.34f, 0.2f}, 0.07f, horn);
    // Boulders along the spine, biggest over the shoulders: the humped outline of the kind.
    const Vec3 plates[] = {{0, 0.86f, 0.2f}, {0, 0.88f, -0.08f}, {0, 0.8f, -0.34f}};
    const float sizes[] = {0.2f, 0.22f, 0.16f};
    for (int i = 0; i < 3; ++i)
        b.Blob(plates[i], Vec3{1, 0.85f, 1} * sizes[i], 0, 0.25f, 21 + static_cast<std::uint32_t>(i), accent);
    const Vec3 tip = DragonParts::Tail(b, torso + Vec3{0, -0.08f, -0.45f},
                                       {{0, -0.1f, -1}, {0, 0.05f, -1}, {0, 0.3f, -1}}, 0.24f, 0.15f, body);
    b.Blob(tip, {0.16f, 0.14f, 0.16f}, 0, 0.25f, 29, accent);
    for (float x : {-1.f, 1.f}) {
        const Vec3 shoulder{x * 0.3f, 0.74f, 0.08f};
        b.Panel(shoulder, shoulder + Vec3{x * 0.42f, 0.26f, -0.2f}, shoulder + Vec3{x * 0.3f, 0, -0.42f}, wing);
        b.Panel(shoulder, shoulder + Vec3{x * 0.3f, 0, -0.42f}, shoulder + Vec3{0, -0.04f, -0.36f}, wing);
    }
}

// A sprout of a baby, sitting up: a tall body, a stalk with two leaves on its head, no horns, and
// a long thin tail ending in a leaf.
void Sprout(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), stalk = Paint::Own(c.horn);
    const Vec3 torso{0, 0.44f, -0.02f};
    b.Ellipsoid(torso, {0.25f, 0.34f, 0.24f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.04f, 0.1f}, {0.19f, 0.26f, 0.18f}, 8, 5, Paint::Own(c.belly));
    // Sitting: big haunches behind, thin arms in front.
    for (float x : {-1.f, 1.f}) {
        b.Ellipsoid({x * 0.2f, 0.16f, -0.08f}, {0.1f, 0.14f, 0.17f}, 6, 4, body);
        b.Rod({x * 0.14f, 0.46f, 0.14f}, {x * 0.16f, 0, 0.2f}, 0.065f, 0.055f, 5, body);
    }
    const Vec3 head{0, 0.94f, 0.12f};
    DragonParts::Head(b, head, {0.26f, 0.24f, 0.25f}, 0.09f, c);
    const Vec3 top = head + Vec3{0, 0.42f, -0.04f};
    b.Rod(head + Vec3{0, 0.2f, 0}, top, 0.035f, 0.025f, 4, stalk);
    DragonParts::Leaf(b, top, top + Vec3{0.3f, 0.12f, 0.04f}, {0, 0, 1}, 0.16f, accent);
    DragonParts::Leaf(b, top, top + Vec3{-0.26f, 0.16f, -0.04f}, {0, 0, 1}, 0.14f, accent);
    const Vec3 tip = DragonParts::Tail(b, torso + Vec3{0, -0.3f, -0.18f},
                                       {{0.2f, -0.3f, -1}, {0.5f, 0, -1}, {0.6f, 0.6f, -0.5f}}, 0.2f, 0.09f, body);
    DragonParts::Leaf(b, tip, tip + Vec3{0.12f, 0.22f, 0}, {0, 0, 1}, 0.14f, accent);
}

// A long, tall-legged adult with a long neck, branching antlers, wings of broad leaves, a row of
// leaves down its back and a tuft of leaves on its long tail.
void Grove(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), antler = Paint::Own(c.horn),
                wing = Paint::Own(c.wing);
    const Vec3 torso{0, 0.62f, 0};
    b.Ellipsoid(torso, {0.25f, 0.24f, 0.52f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.07f, 0.1f}, {0.19f, 0.17f, 0.38f}, 8, 5, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.5f, 0.15f, 0.3f, -0.3f, 0.07f, body);
    const Vec3 head{0, 1.3f, 0.74f};
    b.Rod(torso + Vec3{0, 0.08f, 0.38f}, head + Vec3{0, -0.06f, -0.08f}, 0.12f, 0.08f, 6, body);
    DragonParts::Head(b, head, {0.16f, 0.15f, 0.2f}, 0.16f, c);
    // Antlers: a beam back and up, with a tine forward and one out.
    for (float x : {-1.f, 1.f}) {
        const Vec3 root = head + Vec3{x * 0.08f, 0.12f, -0.06f};
        const Vec3 fork = root + Vec3{x * 0.12f, 0.22f, -0.08f};
        b.Rod(root, fork, 0.04f, 0.03f, 4, antler);
        b.Rod(fork, fork + Vec3{x * 0.06f, 0.26f, -0.16f}, 0.03f, 0.008f, 4, antler);
        b.Rod(fork, fork + Vec3{x * 0.18f, 0.12f, 0.1f}, 0.025f, 0.006f, 4, antler);
    }
    // The baby's sprout, grown between the antlers.
    DragonParts::Leaf(b, head + Vec3{0, 0.14f, -0.04f}, head + Vec3{0.14f, 0.32f, -0.02f}, {0, 0, 1}, 0.1f, accent);
    DragonParts::Leaf(b, head + Vec3{0, 0.14f, -0.04f}, head + Vec3{-0.12f, 0.34f, -0.06f}, {0, 0, 1}, 0.1f, accent);
    for (int i = 0; i < 4; ++i) {
        const float z = 0.3f - 0.22f * static_cast<float>(i);
        DragonParts::Leaf(b, {0, 0.84f, z}, {0, 1.02f, z - 0.16f}, {0, 0, 1}, 0.12f, accent);
    }
    for (float x : {-1.f, 1.f}) DragonParts::LeafWing(b, {x * 0.16f, 0.8f, 0.12f}, x, 0.95f, wing, antler);
    const Vec3 tip =
        DragonParts::Tail(b, torso + Vec3{0, -0.02f, -0.46f},
                          {{0, -0.2f, -1}, {0, -0.05f, -1}, {0, 0.2f, -1}, {0, 0.5f, -0.8f}}, 0.24f, 0.1f, body);
    for (float x : {-1.f, 0.f, 1.f})
        DragonParts::Leaf(b, tip, tip + Vec3{x * 0.16f, 0.26f, -0.1f}, {1, 0, 0}, 0.12f, accent);
}

// A slender baby with one crystal horn on its brow, pointed ears, shards down its back and a
// crystal at the end of its thin tail.
void Glimmer(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn);
    const Vec3 torso{0, 0.44f, 0};
    b.Ellipsoid(torso, {0.24f, 0.24f, 0.36f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.06f, 0.1f}, {0.18f, 0.17f, 0.26f}, 8, 5, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.34f, 0.14f, 0.2f, -0.2f, 0.07f, body);
    const Vec3 head{0, 0.82f, 0.34f};
    DragonParts::Head(b, head, {0.23f, 0.21f, 0.25f}, 0.14f, c, 6);
    DragonParts::Shard(b, head + Vec3{0, 0.16f, 0.1f}, head + Vec3{0, 0.52f, 0.3f}, 0.06f, horn);
    for (float x : {-1.f, 1.f})
        b.Panel(head + Vec3{x * 0.15f, 0.12f, -0.08f}, head + Vec3{x * 0.38f, 0.3f, -0.2f},
                head + Vec3{x * 0.18f, 0.02f, -0.16f}, body);
    const float heights[] = {0.2f, 0.26f, 0.18f};
    for (int i = 0; i < 3; ++i) {
        const float z = 0.12f - 0.18f * static_cast<float>(i);
        DragonParts::Shard(b, {0, 0.64f, z}, {0, 0.64f + heights[i], z - 0.08f}, 0.045f, accent);
    }
    const Vec3 tip = DragonParts::Tail(b, torso + Vec3{0, -0.04f, -0.32f},
                                       {{0, -0.05f, -1}, {0, 0.2f, -1}, {0, 0.5f, -0.7f}}, 0.2f, 0.08f, body);
    DragonParts::Shard(b, tip - Vec3{0, 0.02f, 0}, tip + Vec3{0, 0.24f, -0.06f}, 0.07f, accent);
}

// A tall crystal adult standing high on long legs: a long upright neck, a long horn swept back,
// great shards down its back, wings of crystal blades and a crystal on its tail.
void Prism(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn),
                wing = Paint::Own(c.wing);
    const Vec3 torso{0, 0.68f, 0};
    b.Ellipsoid(torso, {0.25f, 0.27f, 0.42f}, 7, 5, body);
    b.Ellipsoid(torso + Vec3{0, -0.07f, 0.1f}, {0.19f, 0.19f, 0.3f}, 7, 4, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.56f, 0.15f, 0.24f, -0.24f, 0.075f, body);
    const Vec3 head{0, 1.52f, 0.46f};
    b.Rod(torso + Vec3{0, 0.12f, 0.28f}, head + Vec3{0, -0.08f, -0.04f}, 0.12f, 0.08f, 5, body);
    DragonParts::Head(b, head, {0.15f, 0.15f, 0.2f}, 0.16f, c, 6);
    DragonParts::Shard(b, head + Vec3{0, 0.1f, 0.02f}, head + Vec3{0, 0.5f, -0.3f}, 0.06f, horn);
    DragonParts::Horns(b, head + Vec3{0.1f, 0.08f, -0.08f}, head + Vec3{0.14f, 0.16f, -0.16f},
                       head + Vec3{0.16f, 0.22f, -0.3f}, 0.035f, horn);
    const float heights[] = {0.42f, 0.5f, 0.36f, 0.24f};
    for (int i = 0; i < 4; ++i) {
        const float z = 0.2f - 0.2f * static_cast<float>(i);
        DragonParts::Shard(b, {0, 0.88f, z}, {0, 0.88f + heights[i], z - 0.1f}, 0.06f, accent);
    }
    for (float x : {-1.f, 1.f}) DragonParts::CrystalWing(b, {x * 0.18f, 0.86f, 0.1f}, x, 0.85f, wing);
    const Vec3 tip = DragonParts::Tail(b, torso + Vec3{0, -0.06f, -0.38f},
                                       {{0, -0.3f, -1}, {0, -0.1f, -1}, {0, 0.2f, -1}}, 0.24f, 0.1f, body);
    DragonParts::Shard(b, tip - Vec3{0, 0.04f, 0}, tip + Vec3{0, 0.38f, -0.1f}, 0.1f, accent);
}

// A round baby with a flame for a crest, little horns swept back, small bat wings held out and a
// flame at the end of its short tail.
void Ember(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn),
                wing = Paint::Own(c.wing);
    const Vec3 torso{0, 0.42f, 0};
    b.Ellipsoid(torso, {0.3f, 0.29f, 0.32f}, 9, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.06f, 0.1f}, {0.23f, 0.21f, 0.24f}, 8, 5, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.3f, 0.18f, 0.16f, -0.16f, 0.085f, body);
    const Vec3 head{0, 0.84f, 0.26f};
    DragonParts::Head(b, head, {0.27f, 0.25f, 0.26f}, 0.1f, c);
    DragonParts::Horns(b, head + Vec3{0.14f, 0.16f, -0.06f}, head + Vec3{0.2f, 0.24f, -0.16f},
                       head + Vec3{0.22f, 0.26f, -0.32f}, 0.045f, horn);
    DragonParts::Flame(b, head + Vec3{0, 0.18f, 0.04f}, head + Vec3{0, 0.5f, -0.06f}, 0.09f, accent);
    DragonParts::Flame(b, head + Vec3{0, 0.14f, -0.12f}, head + Vec3{0, 0.4f, -0.28f}, 0.07f, accent);
    for (float x : {-1.f, 1.f}) DragonParts::BatWing(b, {x * 0.2f, 0.6f, 0.04f}, x, 0.44f, 0.14f, 2, horn, wing);
    const Vec3 tip =
        DragonParts::Tail(b, torso + Vec3{0, -0.06f, -0.28f}, {{0, -0.05f, -1}, {0, 0.4f, -1}}, 0.18f, 0.11f, body);
    DragonParts::Flame(b, tip, tip + Vec3{0, 0.26f, -0.08f}, 0.07f, accent);
}

// The great winged adult: wide bat wings raised in a V, long horns swept back, flames down its
// spine and a long tail ending in fire.
void Inferno(MeshBuilder& b, const Colors& c) {
    const Paint body = Paint::Own(c.body), accent = Paint::Own(c.accent), horn = Paint::Own(c.horn),
                wing = Paint::Own(c.wing);
    const Vec3 torso{0, 0.56f, 0};
    b.Ellipsoid(torso, {0.3f, 0.27f, 0.48f}, 8, 6, body);
    b.Ellipsoid(torso + Vec3{0, -0.06f, 0.1f}, {0.23f, 0.2f, 0.34f}, 7, 4, Paint::Own(c.belly));
    DragonParts::Legs(b, 0.42f, 0.18f, 0.28f, -0.26f, 0.09f, body);
    const Vec3 head{0, 1.06f, 0.7f};
    b.Rod(torso + Vec3{0, 0.1f, 0.32f}, head + Vec3{0, -0.06f, -0.1f}, 0.16f, 0.11f, 6, body);
    DragonParts::Head(b, head, {0.19f, 0.17f, 0.23f}, 0.2f, c);
    DragonParts::Horns(b, head + Vec3{0.1f, 0.12f, -0.08f}, head + Vec3{0.16f, 0.22f, -0.3f},
                       head + Vec3{0.18f, 0.3f, -0.58f}, 0.06f, horn);
    DragonParts::Flame(b, head + Vec3{0, 0.14f, -0.02f}, head + Vec3{0, 0.42f, -0.16f}, 0.07f, accent);
    for (int i = 0; i < 4; ++i) {
        const float z = 0.28f - 0.22f * static_cast<float>(i);
        b.Rod({0, 0.78f, z}, {0, 1.0f, z - 0.14f}, 0.06f, 0, 4, accent);
    }
    for (float x : {-1.f, 1.f}) DragonParts::BatWing(b, {x * 0.22f, 0.8f, 0.12f}, x, 1.3f, 0.55f, 3, horn, wing);
    const Vec3 tip =
        DragonParts::Tail(b, torso + Vec3{0, -0.05f, -0.44f},
                          {{0, -0.05f, -1}, {0, 0.1f, -1}, {0.2f, 0.3f, -1}, {0.3f, 0.6f, -0.6f}}, 0.26f, 0.13f, body);
    DragonParts::Flame(b, tip, tip + Vec3{0.04f, 0.34f, -0.06f}, 0.09f, accent);
}

struct Kind {
    const char* name;
    Element element;
    bool adult;
    float scale;   // of the whole model
    float shadow;  // the blob shadow's radius at scale 1
    void (*build)(MeshBuilder&, const Colors&);
};
// Babies stand about as tall as the character's knee, adults as tall as it and more; the stone
// adult is the heaviest, the crystal adult the tallest, the fire adult the widest.
constexpr Kind KINDS[] = {{"Pebble", Element::Stone, false, 0.78f, 0.45f, Pebble},
                          {"Boulder", Element::Stone, true, 1.4f, 0.95f, Boulder},
                          {"Sprout", Element::Leaf, false, 0.75f, 0.4f, Sprout},
                          {"Grove", Element::Leaf, true, 1.3f, 0.85f, Grove},
                          {"Glimmer", Element::Crystal, false, 0.75f, 0.42f, Glimmer},
                          {"Prism", Element::Crystal, true, 1.3f, 0.8f, Prism},
                          {"Ember", Element::Fire, false, 0.75f, 0.45f, Ember},
                          {"Inferno", Element::Fire, true, 1.3f, 0.9f, Inferno}};

// The portraits are drawn for the kinds the header lists: the same names, in the same order.
constexpr bool ListedAsModelled() {
    if (std::size(KINDS) != DRAGON_MODELS.size()) return false;
    for (std::size_t i = 0; i < DRAGON_MODELS.size(); ++i)
        if (std::string_view(KINDS[i].name) != DRAGON_MODELS[i]) return false;
    return true;
}
static_assert(ListedAsModelled());

MeshData Dragon(const Kind& kind, const DragonColouring* colouring = nullptr) {
    MeshData mesh;
    mesh.blobShadowRadius = kind.shadow;
    MeshBuilder b(mesh);
    b.Root(Vec3::Zero(), Quat::Identity(), Vec3::One() * kind.scale);
    kind.build(b, ColorsOf(kind.element, kind.adult, colouring));
    return mesh;
}

// A spotted egg standing on its broad end.
MeshData Egg() {
    MeshData mesh;
    mesh.blobShadowRadius = 0.3f;
    MeshBuilder b(mesh);
    const Vec3 centre{0, 0.36f, 0}, radii{0.27f, 0.36f, 0.27f};
    b.Ellipsoid(centre, radii, 10, 7, Paint::Own({0.96f, 0.9f, 0.76f}));
    const Vec3 spots[] = {{0.6f, 0.3f, -0.7f},  {-0.7f, 0.5f, -0.4f}, {0.1f, -0.2f, -1},
                          {-0.4f, -0.3f, 0.8f}, {0.8f, -0.1f, 0.4f},  {-0.2f, 0.8f, 0.3f}};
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
        b.Rod({std::sin(a0) * r, y, std::cos(a0) * r}, {std::sin(a1) * r, y + 0.04f, std::cos(a1) * r}, 0.05f, 0.04f, 5,
              twig);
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

void MakeDragonMeshes(engine::LookLibrary& library) {
    library.meshes.Add("NestFill", NestFill());
    library.meshes.Add("Egg", Egg());
    library.meshes.Add("Nest", Nest());
    for (const Kind& kind : KINDS) library.meshes.Add(kind.name, Dragon(kind));
}

void MakeDragonSkinMeshes(engine::LookLibrary& library, const Skin& skin) {
    for (const Kind& kind : KINDS) library.meshes.Add(Skin::LookName(kind.name, &skin), Dragon(kind, &skin.Dragons()));
}

}  // namespace Hatchvale::Content
