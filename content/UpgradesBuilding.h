#pragma once
// One upgrades building as authored data: the multiplier upgrades it sells. An upgrade is named
// by its own "Name", which forms its saved key; buildings that sell the same upgrade name it the
// same way, with the same terms.
#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/DataAsset.h"
#include "game/core/AssetBounds.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/ResourceType.h"

namespace Hatchvale::Content {

struct UpgradeEntry {
    std::string Name;
    const ResourceType* Upgrade = nullptr;   // whose multiplier rises
    const ResourceType* Resource = nullptr;  // what is paid
    int StartingCost = 0;
    int IncreaseBy = ResourceMultiplierUpgrade::DEFAULT_INCREASE_BY;

    template <class V>
    void Fields(V& v) {
        v.KeyName("Name", Name);
        v("Upgrade", Upgrade);
        v("Resource", Resource);
        v("StartingCost", StartingCost, engine::Range{0, AssetBounds::MAX_PRICE});
        v.Optional("IncreaseBy", IncreaseBy, engine::Range{0, AssetBounds::MAX_PRICE});
    }
};

class UpgradesBuilding : public engine::DataAsset {
public:
    std::vector<UpgradeEntry> Upgrades;

    template <class V>
    void Fields(V& v) {
        v("Upgrades", Upgrades);
    }
};

}  // namespace Hatchvale::Content
