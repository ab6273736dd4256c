#pragma once
// The template recipes: each builds one tree of scene objects from the content library's assets.
// This header gathers the recipes of every kind of object, one header a kind, and registers them
// all under their template names.
#include "content/BuildingRecipes.h"
#include "content/ExchangerRecipes.h"
#include "content/FlowRecipes.h"
#include "content/HarvestableRecipes.h"
#include "content/HudRecipes.h"
#include "content/LandRecipes.h"
#include "content/MapRecipes.h"
#include "content/PetRecipes.h"
#include "content/PickupRecipes.h"
#include "content/PlayerRecipes.h"
#include "content/PriceTagRecipes.h"
#include "content/RewardRecipes.h"
#include "content/ScreenRecipes.h"
#include "content/SoundRecipes.h"
#include "content/UpgradeRecipes.h"

namespace Hatchvale::Content {

class ContentLibrary;

// Registers every recipe of every kind.
void RegisterRecipes(ContentLibrary& content);

}  // namespace Hatchvale::Content
