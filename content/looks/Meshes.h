#pragma once
// The mesh makers, one per family of models, each adding its meshes under their renderer names.
#include <array>

#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

// Lands, the locked-land slab, fillers, walls, the portal, the book building and the harvestables.
void MakeEnvironmentMeshes(engine::LookLibrary& library);
// Gems, keys and one pickup per resource kind.
void MakePickupMeshes(engine::LookLibrary& library);
// The player's character.
void MakePlayerMesh(engine::LookLibrary& library);
// Eggs, nests and one model per dragon kind, named as the kinds are.
void MakeDragonMeshes(engine::LookLibrary& library);
inline constexpr std::array<const char*, 8> DRAGON_MODELS = {"Pebble",  "Boulder", "Sprout", "Grove",
                                                             "Glimmer", "Prism",   "Ember",  "Inferno"};
// The exchange station.
void MakeExchangerMesh(engine::LookLibrary& library);
// Each theme's small decorations ("Decor_..."), and its sea ("Sea_...").
void MakeDecorationMeshes(engine::LookLibrary& library);

// The side of a land: a land's tile, a locked land's slab and a filler cover exactly one cell.
inline constexpr float LAND_SIDE = 5.0f;
// A decoration keeps within this distance of its origin on the ground.
inline constexpr float DECORATION_RADIUS = 0.5f;
// The side of one square of sea.
inline constexpr float SEA_TILE = 10.0f;

}  // namespace Hatchvale::Content
