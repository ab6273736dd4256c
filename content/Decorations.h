#pragma once
// Where the small decorations of a land go. The spots follow from a seed and from what stands on
// the land alone, so a map looks the same at every start; nothing is drawn from the game's own
// random source, whose sequence the simulation depends on. A decoration keeps out of the
// walkways that cross each land (from the middle of each edge, where the neighbours' pay pads
// lie, to the middle, where a lone building or the portal stands), off the spots a pet's pay pad
// may take, and clear of everything standing on the land.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Hatchvale::Content {

// A rectangle on the ground, from the land's middle: what a decoration must keep out of.
struct KeepOut {
    engine::Vec2 centre;
    engine::Vec2 half;
};

struct DecorationSpot {
    int variant = 0;    // which of the theme's decorations
    engine::Vec3 at{};  // from the land's middle, on the ground
    float yaw = 0;      // degrees about the up axis
    float scale = 1;
    // How far it reaches on the ground from `at`.
    float Radius() const;
};

// The half-width of the walkways that cross every land.
inline constexpr float WALKWAY_HALF = 1.0f;
// Decorations stay on a land's lawn: at most this far from the middle along either axis.
inline constexpr float LAWN_HALF = 2.3f;

// The walkways, and the spots a pet's pay pad may take when `pet` (see PetPayPad).
std::vector<KeepOut> LandKeepOuts(bool pet);

// Up to one decoration in each quarter of the land that has room for one outside `keepOuts`;
// `variants` decorations to choose from (none when 0).
std::vector<DecorationSpot> PlaceDecorations(std::uint64_t seed, int variants, std::span<const KeepOut> keepOuts);

// The seed of the land in `row` and `column` of a layout, from the layout's name and seed.
std::uint64_t LandSeed(std::string_view layout, int layoutSeed, int row, int column);

// Whether a disc of `radius` round `at` (from the land's middle) reaches into `area`.
inline bool Overlaps(const KeepOut& area, engine::Vec3 at, float radius) {
    const float dx = std::max(std::fabs(at.x - area.centre.x) - area.half.x, 0.0f);
    const float dz = std::max(std::fabs(at.z - area.centre.y) - area.half.y, 0.0f);
    return dx * dx + dz * dz < radius * radius;
}

}  // namespace Hatchvale::Content
