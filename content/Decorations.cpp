/*
 * Turns a land's place in a layout into a repeatable seed and scatters at most four decorations
 * over its lawn, one to a quarter. LandSeed hashes the identity, LandKeepOuts lists the ground to
 * leave free, and PlaceDecorations draws spots from a generator of its own. Equal arguments give
 * equal spots, so the order of the draws is part of the result.
 */
#include "content/Decorations.h"

#include <algorithm>
#include <cmath>

#include "content/looks/Meshes.h"
#include "engine/core/Random.h"
#include "game/dragons/PetPayPad.h"

namespace Hatchvale::Content {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float SMALLEST = 0.95f, LARGEST = 1.3f;  // a decoration's scale
constexpr int TRIES = 6;                           // spots tried in a quarter before it stays bare

// Each step can be undone (a shifted xor, an odd multiplier), so different inputs never give the
// same output.
std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

}  // namespace

float DecorationSpot::Radius() const { return DECORATION_RADIUS * scale; }

std::vector<KeepOut> LandKeepOuts(bool pet) {
    const float edge = LAND_SIDE * 0.5f;
    std::vector<KeepOut> out{{{0, 0}, {WALKWAY_HALF, edge}}, {{0, 0}, {edge, WALKWAY_HALF}}};
    if (pet) {
        const float half = PetPayPad::SIDE * 0.5f, from = PetPayPad::FROM_MIDDLE;
        for (float x : {-from, from})
            for (float z : {-from, from}) out.push_back({{x, z}, {half, half}});
    }
    return out;
}

std::vector<DecorationSpot> PlaceDecorations(std::uint64_t seed, int variants, std::span<const KeepOut> keepOuts) {
    std::vector<DecorationSpot> spots;
    if (variants <= 0) return spots;
    engine::Random random(seed);
    static constexpr Vec2 QUARTERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const Vec2& quarter : QUARTERS) {
        DecorationSpot spot;
        spot.scale = random.Range(SMALLEST, LARGEST);
        spot.yaw = random.Range(0.0f, 360.0f);
        spot.variant = random.Range(0, variants);
        const float r = spot.Radius();
        // The range already holds the whole disc off the walkways and on the lawn. It needs r
        // below 0.65: r = 0.4 gives 1.4 to 1.9.
        const float low = WALKWAY_HALF + r, high = LAWN_HALF - r;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            spot.at = {quarter.x * random.Range(low, high), 0, quarter.y * random.Range(low, high)};
            const bool clear = std::none_of(keepOuts.begin(), keepOuts.end(),
                                            [&](const KeepOut& k) { return Overlaps(k, spot.at, r); });
            if (clear) {
                spots.push_back(spot);
                break;
            }
        }
    }
    return spots;
}

std::uint64_t LandSeed(std::string_view layout, int layoutSeed, int row, int column) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the name
    for (char c : layout) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    // Going through 32 unsigned bits stops a negative value from spreading its sign into the upper
    // half. Below, row 1, column 2 packs to 0x100000002, and row 2, column 1 to 0x200000001.
    h = Mix(h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(layoutSeed)));
    return Mix(
        h ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 | static_cast<std::uint32_t>(column)));
}

}  // namespace Hatchvale::Content
