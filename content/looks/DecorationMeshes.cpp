// The small things each theme scatters over its lands, and the sea round each theme's map. A
// decoration is a cluster modelled around its own origin within DECORATION_RADIUS, so the map can
// put it anywhere that radius is free; what grows bends in the wind (see Sway), and a sea is a
// field of cells that the swell moves. None of them is ever solid.
#include <cmath>
#include <cstdint>

#include "content/looks/MeshBuilder.h"
#include "content/looks/Meshes.h"

namespace Hatchvale::Content {

using engine::MeshData;
using engine::Quat;
using engine::Rgba;
using engine::Vec3;
using C = PaletteCell;

namespace {

Paint Cell(PaletteCell cell) { return Paint::Cell(cell); }

// A spot on a cluster's ring: `turns` of a full circle round, `radius` out.
Vec3 Around(float turns, float radius) {
    // Zero turns points along +Z and a quarter turn along +X, so Around(0.25, 0.045) is about
    // {0.045, 0, 0}. The height stays 0, and callers add their own.
    const float a = turns * 2 * engine::PI;
    return {std::sin(a) * radius, 0, std::cos(a) * radius};
}

// A tuft of blades leaning out from `at`, `height` tall.
void Tuft(MeshBuilder& b, Vec3 at, float height, const Paint& blade, float turn) {
    for (int i = 0; i < 4; ++i) {
        // Steps of 97 degrees rather than 90 keep the four blades from forming an even cross.
        // `turn` shifts the whole set, so neighbouring tufts don't look alike.
        const float yaw = turn + static_cast<float>(i) * 97.0f;
        b.Place(at, Quat::AngleAxis(yaw, Vec3::Up()));
        // Blades alternate between three quarters of the height and all of it: a tuft of 0.2 has
        // blades of 0.15 and 0.2.
        const float h = height * (0.75f + 0.25f * static_cast<float>(i % 2));
        b.Panel({-0.035f, 0, 0}, {0.035f, 0, 0}, {0.02f, h, 0.07f}, blade);
    }
    // Ends the placement set by the last blade. Without it, whatever the caller adds next would be
    // turned and moved along with that blade.
    b.Unplace();
}

// A flower: a stem, two leaves and a head of petals round a heart.
void Flower(MeshBuilder& b, Vec3 at, float height, Rgba petals) {
    const Paint stem = Cell(C::LeavesDark);
    b.Rod(at, at + Vec3{0.02f, height, 0}, 0.018f, 0.014f, 4, stem);
    // The turn of the leaves comes from the flower's own x, so flowers in a cluster differ without
    // another parameter: x = 0.2 gives 60 degrees.
    b.Place(at, Quat::AngleAxis(at.x * 300, Vec3::Up()));
    b.Panel({0, 0.03f, 0}, {0.1f, 0.1f, 0.03f}, {0.02f, 0.12f, 0}, Cell(C::Leaves));
    b.Panel({0, 0.05f, 0}, {-0.09f, 0.14f, -0.02f}, {-0.01f, 0.15f, 0}, Cell(C::Leaves));
    b.Unplace();
    // Must repeat the offset of the stem's tip above, or the head would come off the stem. The
    // leaves' placement has ended by now, so this is in the cluster's own coordinates.
    const Vec3 head = at + Vec3{0.02f, height, 0};
    for (int i = 0; i < 4; ++i)
        b.Blob(head + Around(static_cast<float>(i) / 4, 0.045f), {0.045f, 0.02f, 0.04f}, 0, 0, 0, Paint::Own(petals));
    b.Blob(head + Vec3{0, 0.015f, 0}, {0.03f, 0.025f, 0.03f}, 0, 0, 0, Paint::Own({1.0f, 0.85f, 0.25f}));
}

// A low stone, half sunk.
void Stone(MeshBuilder& b, Vec3 at, Vec3 radii, std::uint32_t seed, PaletteCell cell) {
    // The blob is centred on `at`, so with y = 0 the lower half lies underground and radii.y is
    // roughly the height that shows. The seed differs from stone to stone to vary their shapes.
    b.Blob(at, radii, 1, 0.2f, seed, Cell(cell));
}

MeshData Flowers() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Rgba colours[] = {
        {1.0f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.7f}, {1.0f, 0.9f, 0.3f}, {0.6f, 0.6f, 1.0f}, {1.0f, 0.45f, 0.35f}};
    for (int i = 0; i < 6; ++i) {
        // The first flower stands in the middle and the other five at radii 0.29, 0.38, 0.2, 0.29
        // and 0.38. With 0.19 of a turn between them the last is at 0.95, just short of a full
        // circle, so no two share a direction.
        const float r = i == 0 ? 0 : 0.2f + 0.09f * static_cast<float>(i % 3);
        Flower(b, Around(static_cast<float>(i) * 0.19f, r), 0.2f + 0.05f * static_cast<float>(i % 3), colours[i % 5]);
    }
    Tuft(b, {0.3f, 0, -0.22f}, 0.2f, Cell(C::Leaves), 10);
    // Comes after all the shapes, since it works on the vertices already in the mesh. Starting
    // from vertex 0 takes in the stems, heads and grass together, so a head stays on its stem.
    Sway(mesh, 0, 0, 0.3f, 0.8f);
    return mesh;
}

MeshData GrassTufts() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Vec3 spots[] = {{0, 0, 0}, {0.28f, 0, 0.12f}, {-0.22f, 0, 0.24f}, {-0.1f, 0, -0.3f}, {0.25f, 0, -0.25f}};
    // The counter drives the variety: heights run 0.24, 0.3, 0.36, 0.24, 0.3, odd tufts are dark,
    // and each is turned 30 degrees further than the one before.
    int i = 0;
    for (const Vec3& at : spots) {
        Tuft(b, at, 0.24f + 0.06f * static_cast<float>(i % 3), Cell(i % 2 ? C::LeavesDark : C::Leaves),
             30.0f * static_cast<float>(i));
        ++i;
    }
    Sway(mesh, 0, 0, 0.3f, 0.9f);
    return mesh;
}

// A short run of fence: two posts and two rails, and a tuft at its foot.
MeshData Fence() {
    MeshData mesh;
    MeshBuilder b(mesh);
    // The posts are 0.09 thick and the rails 0.05, both centred on z = 0, so the posts stand out
    // in front of and behind the rails. The rails end at 0.48, a little past the outer posts' edge
    // at 0.465.
    for (float x : {-0.42f, 0.0f, 0.42f})
        b.BevelBox({x - 0.045f, 0, -0.045f}, {x + 0.045f, 0.42f, 0.045f}, 0.015f, Cell(C::Trunk), Cell(C::Path));
    b.Box({-0.48f, 0.26f, -0.025f}, {0.48f, 0.32f, 0.025f}, Cell(C::Path));
    b.Box({-0.48f, 0.1f, -0.025f}, {0.48f, 0.16f, 0.025f}, Cell(C::Path));
    // Remembers where the grass begins, so that Sway leaves the woodwork before it rigid. Anything
    // that should stand still has to be added above this line, and anything that bends below it.
    const std::size_t grass = mesh.vertices.size();
    Tuft(b, {0.2f, 0, 0.12f}, 0.22f, Cell(C::Leaves), 0);
    Tuft(b, {-0.3f, 0, -0.12f}, 0.18f, Cell(C::LeavesDark), 40);
    Sway(mesh, grass, 0, 0.25f, 0.9f);
    return mesh;
}

// Flat stepping stones in the grass.
MeshData Stones() {
    MeshData mesh;
    MeshBuilder b(mesh);
    // The heights are about a third of the widths, which is what makes these read as flat steps
    // rather than rocks.
    Stone(b, {-0.2f, 0, 0.1f}, {0.16f, 0.05f, 0.13f}, 41, C::Rock);
    Stone(b, {0.15f, 0, -0.15f}, {0.13f, 0.045f, 0.11f}, 42, C::Rock);
    Stone(b, {0.3f, 0, 0.25f}, {0.1f, 0.04f, 0.09f}, 43, C::RockDark);
    const std::size_t grass = mesh.vertices.size();
    Tuft(b, {-0.05f, 0, 0.32f}, 0.18f, Cell(C::Leaves), 20);
    Sway(mesh, grass, 0, 0.25f, 0.9f);
    return mesh;
}

// A cactus with two arms and a pebble beside it.
MeshData Cactus() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint skin = Paint::Own({0.36f, 0.58f, 0.3f});
    b.Rod({0, 0, 0}, {0, 0.62f, 0}, 0.085f, 0.075f, 7, skin);
    // Rounds off the open top of the trunk, with the same 0.075 radius as the rod's upper end.
    b.Blob({0, 0.62f, 0}, {0.075f, 0.06f, 0.075f}, 0, 0, 0, skin);
    // The arm starts at x = 0.07, inside a trunk about 0.08 thick there, so the joint is hidden.
    // The upright part then starts 0.02 below the end of this one to close the elbow; the other
    // arm is made the same way.
    b.Rod({0.07f, 0.25f, 0}, {0.2f, 0.3f, 0}, 0.05f, 0.05f, 6, skin);
    b.Rod({0.2f, 0.28f, 0}, {0.2f, 0.46f, 0}, 0.05f, 0.045f, 6, skin);
    b.Rod({-0.07f, 0.34f, 0}, {-0.17f, 0.38f, 0}, 0.045f, 0.045f, 6, skin);
    b.Rod({-0.17f, 0.36f, 0}, {-0.17f, 0.5f, 0}, 0.045f, 0.04f, 6, skin);
    b.Blob({-0.17f, 0.51f, 0}, {0.04f, 0.04f, 0.04f}, 0, 0, 0, Paint::Own({1.0f, 0.5f, 0.6f}));
    Stone(b, {0.3f, 0, 0.2f}, {0.12f, 0.07f, 0.1f}, 51, C::Rock);
    Stone(b, {-0.25f, 0, -0.25f}, {0.08f, 0.05f, 0.07f}, 52, C::RockDark);
    // The last number is far lower than the 0.9 used for grass, as befits a stiff plant.
    Sway(mesh, 0, 0.3f, 0.4f, 0.15f);
    return mesh;
}

// A dry bush of twigs and pale grass.
MeshData DryBush() {
    MeshData mesh;
    MeshBuilder b(mesh);
    for (int i = 0; i < 7; ++i) {
        // The seven tips are spread evenly on a ring of 0.22 while their heights cycle through
        // 0.2, 0.26 and 0.32, so the bush isn't a regular cone.
        const Vec3 tip =
            Around(static_cast<float>(i) / 7, 0.22f) + Vec3{0, 0.2f + 0.06f * static_cast<float>(i % 3), 0};
        b.Rod({0, 0, 0}, tip, 0.02f, 0.008f, 4, Cell(C::Trunk));
    }
    Tuft(b, {0.28f, 0, 0.18f}, 0.2f, Cell(C::Path), 0);
    Tuft(b, {-0.26f, 0, 0.12f}, 0.16f, Cell(C::Path), 50);
    Tuft(b, {0.05f, 0, -0.3f}, 0.18f, Cell(C::GrassEdge), 80);
    Sway(mesh, 0, 0, 0.3f, 0.7f);
    return mesh;
}

// A slab of sandstone and the pebbles round it.
MeshData Pebbles() {
    // Nothing in this cluster grows, so it is returned without a call to Sway.
    MeshData mesh;
    MeshBuilder b(mesh);
    b.BevelBox({-0.22f, 0, -0.12f}, {0.12f, 0.08f, 0.14f}, 0.03f, Cell(C::Stone), Cell(C::StoneTop));
    Stone(b, {0.25f, 0, -0.2f}, {0.09f, 0.06f, 0.08f}, 61, C::Rock);
    Stone(b, {0.28f, 0, 0.18f}, {0.07f, 0.05f, 0.06f}, 62, C::RockDark);
    Stone(b, {-0.3f, 0, 0.28f}, {0.06f, 0.04f, 0.06f}, 63, C::Rock);
    return mesh;
}

// Drifts of snow, blue in their shade so they read against the snowfield, and the stones that
// break through them.
MeshData SnowDrift() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint snow = Paint::Own({0.78f, 0.87f, 0.98f});
    // The three drifts are centred at ground level and overlap: this one reaches x = 0.24 and the
    // next begins near 0, so they merge into one bank.
    b.Blob({-0.1f, 0, 0}, {0.34f, 0.15f, 0.22f}, 1, 0.12f, 71, snow);
    b.Blob({0.22f, 0, 0.14f}, {0.22f, 0.11f, 0.17f}, 1, 0.12f, 72, snow);
    b.Blob({0.1f, 0, -0.26f}, {0.15f, 0.08f, 0.13f}, 1, 0.12f, 73, snow);
    Stone(b, {-0.3f, 0.02f, 0.24f}, {0.09f, 0.07f, 0.08f}, 74, C::RockDark);
    Stone(b, {0.34f, 0.0f, -0.12f}, {0.07f, 0.06f, 0.06f}, 77, C::RockDark);
    return mesh;
}

// A knot of ice shards breaking through the snow.
MeshData IceShards() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const struct {
        Vec3 at;
        float lean, turn, radius, length;
    } shards[] = {{{0, 0, 0}, 8, 0, 0.07f, 0.38f},
                  {{0.14f, 0, 0.06f}, -25, 30, 0.05f, 0.26f},
                  {{-0.12f, 0, 0.05f}, 22, 70, 0.05f, 0.3f},
                  {{0.02f, 0, -0.14f}, -20, 100, 0.045f, 0.22f},
                  {{0.3f, 0, -0.22f}, 12, 10, 0.04f, 0.18f}};
    for (const auto& s : shards) {
        // The right-hand rotation applies first: the shard leans about the forward axis, then that
        // lean is swung round the vertical. Swapping the two would tip all the shards along the
        // same axis.
        const Quat turn = Quat::AngleAxis(s.turn, Vec3::Up()) * Quat::AngleAxis(s.lean, Vec3::Forward());
        b.Place(s.at, turn);
        b.Prism(5, s.radius, s.radius * 0.8f, s.length, Cell(C::Crystal));
        // The point starts where the shaft ends, found by turning the shaft's length with the same
        // rotation. For the first shard the shaft narrows from 0.07 to 0.056 over 0.38, and the
        // point goes on from 0.056 to nothing over 0.112.
        b.Place(s.at + turn * Vec3{0, s.length, 0}, turn);
        b.Prism(5, s.radius * 0.8f, 0, s.radius * 1.6f, Cell(C::Crystal));
    }
    b.Unplace();
    b.Blob({-0.25f, 0, -0.2f}, {0.16f, 0.07f, 0.13f}, 1, 0.12f, 75, Paint::Own({0.78f, 0.87f, 0.98f}));
    return mesh;
}

// A young fir with snow on its tiers.
MeshData SnowyFir() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Prism(5, 0.04f, 0.03f, 0.15f, Cell(C::Trunk));
    // The tiers start at heights 0.1, 0.25 and 0.4 with radii 0.26, 0.195 and about 0.146. Each is
    // 0.3 tall but the next begins 0.15 up, so they overlap, and the lowest covers the top of the
    // 0.15 trunk.
    float y = 0.1f, radius = 0.26f;
    for (int i = 0; i < 3; ++i) {
        b.Place({0, y, 0});
        b.Prism(6, radius, 0, 0.3f, Cell(C::LeavesDark), Cell(C::LeavesDark), 20.0f * static_cast<float>(i));
        // At 0.14 up, the green cone has narrowed to about 0.53 of its radius, so snow at 0.55
        // lies just outside it, and its tip ends 0.01 above the green one. Both get the same
        // twist, or green corners would poke through.
        b.Place({0, y + 0.14f, 0});
        b.Prism(6, radius * 0.55f, 0, 0.17f, Paint::Own({0.96f, 0.98f, 1.0f}), 20.0f * static_cast<float>(i));
        y += 0.15f;
        radius *= 0.75f;
    }
    b.Unplace();
    b.Blob({0.28f, 0, 0.12f}, {0.16f, 0.07f, 0.12f}, 1, 0.12f, 76, Paint::Own({0.78f, 0.87f, 0.98f}));
    Sway(mesh, 0, 0.1f, 0.5f, 0.5f);
    return mesh;
}

// Glowing cracks in dark ground: a zigzag of embers, lying flat.
MeshData LavaCracks() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint dark = Cell(C::RockDark);
    const Paint glow = Paint::Own({1.0f, 0.55f, 0.12f});
    const Paint heart = Paint::Own({1.0f, 0.85f, 0.35f});
    const Vec3 path[] = {
        {-0.42f, 0, -0.1f}, {-0.2f, 0, 0.05f}, {-0.05f, 0, -0.08f}, {0.14f, 0, 0.12f}, {0.38f, 0, 0.02f}};
    // Five points make four segments. Neighbouring points must differ, since each segment's
    // direction is normalised from their difference.
    for (std::size_t i = 0; i + 1 < std::size(path); ++i) {
        const Vec3 a = path[i], c = path[i + 1];
        const Vec3 d = (c - a).Normalized();
        // The direction turned a quarter circle on the ground; it has length 1, so multiplying it
        // by w gives a true half width.
        const Vec3 side{-d.z, 0, d.x};
        // The crack narrows along its run, with half widths of 0.05, 0.044, 0.038 and 0.032.
        const float w = 0.05f - 0.006f * static_cast<float>(i);
        // Three strips lie over one another at heights 0.012, 0.02 and 0.024; at equal heights
        // they would flicker through each other. In the first segment their half widths are 0.08
        // for the dark rim, 0.05 for the glow and 0.0175 for the heart.
        b.Quad(a - side * (w + 0.03f) + Vec3{0, 0.012f, 0}, a + side * (w + 0.03f) + Vec3{0, 0.012f, 0},
               c + side * (w + 0.03f) + Vec3{0, 0.012f, 0}, c - side * (w + 0.03f) + Vec3{0, 0.012f, 0}, dark);
        b.Quad(a - side * w + Vec3{0, 0.02f, 0}, a + side * w + Vec3{0, 0.02f, 0}, c + side * w + Vec3{0, 0.02f, 0},
               c - side * w + Vec3{0, 0.02f, 0}, glow);
        b.Quad(a - side * w * 0.35f + Vec3{0, 0.024f, 0}, a + side * w * 0.35f + Vec3{0, 0.024f, 0},
               c + side * w * 0.35f + Vec3{0, 0.024f, 0}, c - side * w * 0.35f + Vec3{0, 0.024f, 0}, heart);
    }
    // A branch off the middle.
    b.Quad({-0.05f, 0.02f, -0.08f}, {-0.01f, 0.02f, -0.1f}, {0.06f, 0.02f, -0.34f}, {0.03f, 0.02f, -0.34f}, glow);
    Stone(b, {0.3f, 0, -0.28f}, {0.09f, 0.06f, 0.08f}, 81, C::RockDark);
    return mesh;
}

// Black rocks with embers still glowing on them.
MeshData CharredStones() {
    MeshData mesh;
    MeshBuilder b(mesh);
    Stone(b, {-0.1f, 0, 0}, {0.2f, 0.14f, 0.17f}, 82, C::RockDark);
    Stone(b, {0.22f, 0, 0.16f}, {0.12f, 0.09f, 0.11f}, 83, C::Rock);
    Stone(b, {0.18f, 0, -0.22f}, {0.09f, 0.06f, 0.08f}, 84, C::RockDark);
    const Paint ember = Paint::Own({1.0f, 0.5f, 0.1f});
    // This ember and the next are set by hand on the surface of the first two stones: the large
    // one is about 0.13 high at this spot. Moving or resizing a stone means moving its ember.
    b.Blob({-0.08f, 0.13f, -0.06f}, {0.04f, 0.02f, 0.04f}, 0, 0, 0, ember);
    b.Blob({0.25f, 0.08f, 0.14f}, {0.03f, 0.02f, 0.03f}, 0, 0, 0, ember);
    b.Blob({-0.3f, 0.01f, 0.25f}, {0.05f, 0.01f, 0.04f}, 0, 0, 0, ember);
    return mesh;
}

// A burnt stump with bare branches, grey with ash against the dark ground, embers at its foot.
MeshData DeadStump() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint bark = Paint::Own({0.5f, 0.45f, 0.42f});
    b.Blob({0.1f, 0.01f, -0.1f}, {0.04f, 0.02f, 0.04f}, 0, 0, 0, Paint::Own({1.0f, 0.5f, 0.1f}));
    b.Blob({-0.08f, 0.01f, 0.1f}, {0.03f, 0.02f, 0.03f}, 0, 0, 0, Paint::Own({1.0f, 0.62f, 0.15f}));
    b.Rod({0, 0, 0}, {0.02f, 0.5f, 0}, 0.1f, 0.06f, 6, bark);
    // The branches start on the trunk's centre line, so their thick ends are hidden inside it.
    b.Rod({0.02f, 0.38f, 0}, {0.26f, 0.62f, 0.04f}, 0.04f, 0.012f, 4, bark);
    b.Rod({0.01f, 0.28f, 0}, {-0.22f, 0.48f, -0.05f}, 0.035f, 0.012f, 4, bark);
    // A root, running from the middle of the stump down to the ground.
    b.Rod({0, 0.02f, 0}, {0.16f, 0, 0.1f}, 0.035f, 0.015f, 4, bark);
    Stone(b, {-0.25f, 0, 0.2f}, {0.09f, 0.05f, 0.08f}, 85, C::RockDark);
    Sway(mesh, 0, 0.2f, 0.35f, 0.25f);
    return mesh;
}

// Glowing toadstools under the night sky.
MeshData Mushrooms() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Paint stalk = Paint::Own({0.92f, 0.88f, 0.96f});
    const struct {
        Vec3 at;
        float height, cap;
        Rgba colour;
    } shrooms[] = {{{0, 0, 0}, 0.2f, 0.12f, {0.35f, 1.0f, 0.9f}},
                   {{0.17f, 0, 0.1f}, 0.13f, 0.08f, {1.0f, 0.5f, 0.9f}},
                   {{-0.15f, 0, 0.12f}, 0.1f, 0.07f, {0.35f, 1.0f, 0.9f}},
                   {{0.05f, 0, -0.2f}, 0.15f, 0.09f, {0.7f, 0.6f, 1.0f}},
                   {{0.3f, 0, -0.12f}, 0.08f, 0.05f, {1.0f, 0.5f, 0.9f}}};
    for (const auto& s : shrooms) {
        // The stalk's thickness follows the cap, so one pair of numbers sizes a mushroom: a cap of
        // 0.12 gets a stalk from 0.036 to 0.03. The cap is centred on the stalk's top and covers
        // its end.
        b.Rod(s.at, s.at + Vec3{0, s.height, 0}, s.cap * 0.3f, s.cap * 0.25f, 5, stalk);
        b.Blob(s.at + Vec3{0, s.height, 0}, {s.cap, s.cap * 0.55f, s.cap}, 0, 0.05f, 90, Paint::Own(s.colour));
    }
    Tuft(b, {-0.28f, 0, -0.2f}, 0.2f, Cell(C::Leaves), 0);
    Sway(mesh, 0, 0.05f, 0.25f, 0.25f);
    return mesh;
}

// Tall dusk grass with glowing seed heads.
MeshData GlowGrass() {
    MeshData mesh;
    MeshBuilder b(mesh);
    const Vec3 spots[] = {{0, 0, 0}, {0.26f, 0, 0.14f}, {-0.24f, 0, 0.2f}, {0.1f, 0, -0.28f}};
    int i = 0;
    for (const Vec3& at : spots) {
        const float h = 0.3f + 0.07f * static_cast<float>(i % 2);
        Tuft(b, at, h, Cell(i % 2 ? C::LeavesDark : C::Leaves), 25.0f * static_cast<float>(i));
        // The seed head sits 0.02 above the tuft's full height, at 0.32 or 0.39 as h alternates
        // between 0.3 and 0.37. It is part of the swaying mesh like the blades.
        b.Blob(at + Vec3{0.02f, h + 0.02f, 0.07f}, {0.03f, 0.04f, 0.03f}, 0, 0, 0, Paint::Own({0.8f, 1.0f, 0.6f}));
        ++i;
    }
    Sway(mesh, 0, 0, 0.38f, 1.0f);
    return mesh;
}

// A little stone lantern with a glowing window.
MeshData Lantern() {
    MeshData mesh;
    MeshBuilder b(mesh);
    b.Prism(6, 0.12f, 0.1f, 0.06f, Cell(C::Stone), Cell(C::StoneTop));
    // The parts are stacked by hand: base to 0.06, post to 0.28, window to 0.4, roof to 0.5.
    // Changing the height of one means shifting everything above it.
    b.Place({0, 0.06f, 0});
    b.Prism(6, 0.04f, 0.04f, 0.22f, Cell(C::Stone));
    b.Unplace();
    b.BevelBox({-0.08f, 0.28f, -0.08f}, {0.08f, 0.4f, 0.08f}, 0.02f, Paint::Own({1.0f, 0.92f, 0.55f}));
    b.Place({0, 0.4f, 0});
    b.Prism(4, 0.15f, 0, 0.1f, Cell(C::StoneTop), 45);
    b.Unplace();
    // Only the two tufts added from here on sway; the stonework keeps still.
    const std::size_t grass = mesh.vertices.size();
    Tuft(b, {0.22f, 0, 0.15f}, 0.2f, Cell(C::Leaves), 0);
    Tuft(b, {-0.2f, 0, -0.18f}, 0.17f, Cell(C::LeavesDark), 60);
    Sway(mesh, grass, 0, 0.22f, 0.9f);
    return mesh;
}

// A square of sea SEA_TILE wide on the origin, in cells small enough for the swell to bend.
MeshData Sea(Rgba colour) {
    MeshData mesh;
    MeshBuilder b(mesh);
    constexpr int CELLS = 8;
    // The cells run from -HALF to +HALF, the last one starting at HALF - STEP, so tiles laid
    // SEA_TILE apart meet edge to edge. Eight cells a side make 64 quads.
    constexpr float STEP = SEA_TILE / CELLS, HALF = SEA_TILE * 0.5f;
    const Paint paint = Paint::Own(colour);
    for (int i = 0; i < CELLS; ++i)
        for (int j = 0; j < CELLS; ++j) {
            const float x0 = -HALF + STEP * static_cast<float>(i), z0 = -HALF + STEP * static_cast<float>(j);
            // The corners go round in the same order as in LavaCracks, which keeps the face
            // upwards.
            b.Quad({x0, 0, z0}, {x0, 0, z0 + STEP}, {x0 + STEP, 0, z0 + STEP}, {x0 + STEP, 0, z0}, paint);
        }
    Swell(mesh, 0);
    return mesh;
}

}  // namespace

// Each mesh is built once per call and stored under the name given here. These names are the keys
// for finding the meshes, so renaming one means changing whatever asks for it.
void MakeDecorationMeshes(engine::LookLibrary& library) {
    library.meshes.Add("Decor_Flowers", Flowers());
    library.meshes.Add("Decor_GrassTufts", GrassTufts());
    library.meshes.Add("Decor_Fence", Fence());
    library.meshes.Add("Decor_Stones", Stones());
    library.meshes.Add("Decor_Cactus", Cactus());
    library.meshes.Add("Decor_DryBush", DryBush());
    library.meshes.Add("Decor_Pebbles", Pebbles());
    library.meshes.Add("Decor_SnowDrift", SnowDrift());
    library.meshes.Add("Decor_IceShards", IceShards());
    library.meshes.Add("Decor_SnowyFir", SnowyFir());
    library.meshes.Add("Decor_LavaCracks", LavaCracks());
    library.meshes.Add("Decor_CharredStones", CharredStones());
    library.meshes.Add("Decor_DeadStump", DeadStump());
    library.meshes.Add("Decor_Mushrooms", Mushrooms());
    library.meshes.Add("Decor_GlowGrass", GlowGrass());
    library.meshes.Add("Decor_Lantern", Lantern());
    // The five seas share one shape and differ only in colour.
    library.meshes.Add("Sea_Water", Sea({0.22f, 0.52f, 0.8f}));
    library.meshes.Add("Sea_Desert", Sea({0.2f, 0.58f, 0.62f}));
    library.meshes.Add("Sea_Ice", Sea({0.5f, 0.72f, 0.9f}));
    library.meshes.Add("Sea_Lava", Sea({1.0f, 0.42f, 0.08f}));
    library.meshes.Add("Sea_Dusk", Sea({0.2f, 0.26f, 0.52f}));
}

}  // namespace Hatchvale::Content
