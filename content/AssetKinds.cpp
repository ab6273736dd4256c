/*
 * Ties asset folders to the C++ types their data becomes, then checks rules that span several
 * assets. Registration only fills the library's tables, while the check reads finished assets
 * through their references, so it belongs after loading and binding. The check stops at the first
 * broken rule, evolutions before themes, by throwing an error that names file and field.
 */
#include "content/AssetKinds.h"

#include "content/PetRecipes.h"
#include "content/looks/Palette.h"

#include "engine/assets/AssetLibrary.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/core/DeltaTime.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Skin.h"
#include "game/player/ShakePreset.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/ResourceType.h"
#include "game/map/Theme.h"
#include "game/harvest/HarvestSettings.h"
#include "game/rewards/GemReward.h"

namespace Hatchvale::Content {

void RegisterAssetKinds(engine::AssetLibrary& library) {
    // DeltaTime serves as the base kind for the folder, and the strings given with its subtypes
    // are the names that select a concrete class.
    library.RegisterKind<DeltaTime>("Clocks");
    library.RegisterSubtype<DeltaTime, DefaultDeltaTime>("DefaultDeltaTime");
    library.RegisterSubtype<DeltaTime, FixedDeltaTime>("FixedDeltaTime");
    library.RegisterSubtype<DeltaTime, UnscaledDeltaTime>("UnscaledDeltaTime");
    library.RegisterKind<ResourceType>("Resources");
    library.RegisterKind<BalanceProvider>("Balances");
    library.RegisterKind<DragonType>("Dragons");
    library.RegisterKind<DragonEvolutionSettings>("Evolutions");
    library.RegisterKind<HarvestSettings>("Harvests");
    library.RegisterKind<Skin>("Skins");
    library.RegisterKind<ShakePreset>("Shakes");
    library.RegisterKind<PetAsset>(PETS_FOLDER);
    library.RegisterKind<Reward>("Rewards");
    library.RegisterSubtype<Reward, GemReward>("GemReward");
    library.RegisterKind<Vector3AnimationSettings>("Popups");
}

void CheckAssetKinds(const engine::AssetLibrary& library, const std::filesystem::path& root) {
    // Rebuilds the path from the asset's name: an asset X in Evolutions is reported as
    // root/Evolutions/X.json.
    auto file = [&](const char* folder, const engine::DataAsset& asset) {
        return (root / folder / (asset.Name() + ".json")).string();
    };
    // Baby is tested first because two unset references also compare equal, and the message
    // dereferences Adult.
    for (const DragonEvolutionSettings* evolution : library.Folder<DragonEvolutionSettings>("Evolutions"))
        if (evolution->Baby && evolution->Baby == evolution->Adult)
            throw engine::AssetError::At(file("Evolutions", *evolution), "Adult",
                                         "the kind \"" + evolution->Adult->Name() +
                                             "\" would grow into itself: an adult is another kind than its baby");
    // A library without themes passes, since the folder is optional here.
    if (!library.HasFolder("Themes")) return;
    for (const Theme* theme : library.Folder<Theme>("Themes")) {
        std::string known;
        bool found = false;
        // Runs through every palette even after a match, because the same pass collects the list
        // of accepted names for the message.
        for (const ThemePalette& palette : ThemePalettes()) {
            found |= palette.texture == theme->Texture;
            known += (known.empty() ? "" : ", ") + palette.texture;
        }
        // Only the first 40 characters of a long name are quoted, followed by dots; a name of
        // exactly 40 appears whole.
        if (!found)
            throw engine::AssetError::At(file("Themes", *theme), "Texture",
                                         "no texture is named \"" + theme->Texture.substr(0, 40) +
                                             (theme->Texture.size() > 40 ? "...\"" : "\"") + ", expected one of " +
                                             known);
    }
}

}  // namespace Hatchvale::Content
