#include "content/Recipes.h"

#include "content/ContentLibrary.h"

namespace Hatchvale::Content {

void RegisterRecipes(ContentLibrary& content) {
    RegisterSoundRecipes(content);
    RegisterMapRecipes(content);
    RegisterLandRecipes(content);
    RegisterBuildingRecipes(content);
    RegisterPriceTagRecipes(content);
    RegisterHarvestableRecipes(content);
    RegisterPlayerRecipes(content);
    RegisterFlowRecipes(content);
    RegisterHudRecipes(content);
    RegisterPickupRecipes(content);
    RegisterPetRecipes(content);
    RegisterScreenRecipes(content);
    RegisterExchangerRecipes(content);
    RegisterRewardRecipes(content);
    RegisterUpgradeRecipes(content);
}

}  // namespace Hatchvale::Content
