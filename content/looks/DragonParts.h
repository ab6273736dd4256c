#pragma once
// The parts the dragon models are put together from: a head with its eyes and snout, legs, a
// tail of tapering links, horns, leaves, crystals, flames and three kinds of wing. Each kind's
// model picks and sizes them so that the kinds differ in outline, not only in colour.
#include <cstdint>
#include <initializer_list>

#include "content/looks/MeshBuilder.h"

namespace Hatchvale::Content::DragonParts {

// A dragon's colours: its body, the lighter belly and snout, its element's accent (crests and
// tail tips), its horns and claws, and its wings.
struct Colors {
    engine::Rgba body, belly, accent, horn, wing;
};

// A head facing +Z around `centre`: the skull, a snout of `snout` length in front, and two eyes
// on the sides looking forward. Returns the snout's tip.
engine::Vec3 Head(MeshBuilder& b, engine::Vec3 centre, engine::Vec3 radii, float snout, const Colors& c,
                  int segments = 8);
// Four legs from hips at `hipY` (x at ±`spread`, z at `front` and `back`) down to the ground.
void Legs(MeshBuilder& b, float hipY, float spread, float front, float back, float radius, const Paint& paint);
// Links from `from` along each direction, tapering from `radius`; returns the tip.
engine::Vec3 Tail(MeshBuilder& b, engine::Vec3 from, std::initializer_list<engine::Vec3> directions, float link,
                  float radius, const Paint& paint);
// A pair of horns mirrored across the head: from `root` (its +X one) through `bend` to `tip`.
void Horns(MeshBuilder& b, engine::Vec3 root, engine::Vec3 bend, engine::Vec3 tip, float radius, const Paint& paint);
// A flat leaf from `base` to `tip`, `width` across at its middle towards `side`.
void Leaf(MeshBuilder& b, engine::Vec3 base, engine::Vec3 tip, engine::Vec3 side, float width, const Paint& paint);
// A four-sided crystal from `base` to a point at `tip`.
void Shard(MeshBuilder& b, engine::Vec3 base, engine::Vec3 tip, float radius, const Paint& paint);
// A flame rising from `base`: an orange tongue around a yellow core.
void Flame(MeshBuilder& b, engine::Vec3 base, engine::Vec3 tip, float radius, const Paint& outer);

// A bat's wing on the side of `x` (±1): an arm up to the wrist, `fingers` fanning from it, and
// the membrane between them and back to the body.
void BatWing(MeshBuilder& b, engine::Vec3 shoulder, float x, float span, float lift, int fingers, const Paint& bone,
             const Paint& skin);
// A broad leaf for a wing, held up and out on the side of `x`.
void LeafWing(MeshBuilder& b, engine::Vec3 shoulder, float x, float span, const Paint& leaf, const Paint& rib);
// Tall crystal blades fanned up and out on the side of `x`.
void CrystalWing(MeshBuilder& b, engine::Vec3 shoulder, float x, float span, const Paint& blade);

}  // namespace Hatchvale::Content::DragonParts
