#pragma once
// The pets: one template "Pet_" + asset name for every asset in Pets/, each an egg on its land
// with its price tag, the baby and the adult of one evolution line, and their nest.
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "game/core/AssetBounds.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class DragonEvolutionSettings;
class ResourceType;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

// A pet as authored: which evolution line hatches from the egg, the resource both prices are
// paid in, and the two prices.
class PetAsset : public engine::DataAsset {
public:
    const DragonEvolutionSettings* Evolution = nullptr;
    const ResourceType* Resource = nullptr;
    int RequiredEgg = 0;
    int RequiredBaby = 0;

    template <class V>
    void Fields(V& v) {
        v("Evolution", Evolution);
        v("Resource", Resource);
        // A price is paid a unit at a time, so a price of 0 would never be paid at all.
        v("RequiredEgg", RequiredEgg, engine::Range{1, AssetBounds::MAX_PRICE});
        v("RequiredBaby", RequiredBaby, engine::Range{1, AssetBounds::MAX_PRICE});
    }
};

engine::SceneObject& BuildPet(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                              const PetAsset& pet);

// Registers "Pet_" + name for every pet asset, and the hatch and evolve sounds.
void RegisterPetRecipes(ContentLibrary& content);

inline constexpr const char* PETS_FOLDER = "Pets";
inline constexpr const char* PET_PREFIX = "Pet_";
inline constexpr const char* HATCH_SOUND = "HatchSound";
inline constexpr const char* EVOLVE_SOUND = "EvolveSound";

}  // namespace Hatchvale::Content
