#include "content/AssetKinds.h"

#include "content/PetRecipes.h"

#include "engine/assets/AssetLibrary.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/core/DeltaTime.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Skin.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/HarvestSettings.h"
#include "game/rewards/GemReward.h"

namespace Hatchvale::Content {

void RegisterAssetKinds(engine::AssetLibrary& library) {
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
    library.RegisterKind<PetAsset>(PETS_FOLDER);
    library.RegisterKind<Reward>("Rewards");
    library.RegisterSubtype<Reward, GemReward>("GemReward");
    library.RegisterKind<Vector3AnimationSettings>("Popups");
}

}  // namespace Hatchvale::Content
