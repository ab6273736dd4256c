#pragma once
// Every multiplier upgrade the authored buildings sell, one object per upgrade name for the run,
// and the card template of each for the upgrades panel.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/ui/UI_UpgradeProvider.h"

namespace Hatchvale::Content {

class UpgradesBuilding;

class UpgradeCatalog {
public:
    // Makes the upgrades of `buildings`. A name given twice with other terms throws
    // engine::AssetError naming the second file and entry.
    void Make(const std::vector<const UpgradesBuilding*>& buildings, const std::filesystem::path& folder);

    // The upgrades a building sells, in its order.
    std::vector<Upgrade*> Of(const UpgradesBuilding& building) const;
    std::vector<Upgrade*> All() const;
    // The card provider over `card` (a card template's prototype) for every upgrade.
    const UI_UpgradeProvider* Cards(UI_Upgrade* card);

private:
    ResourceMultiplierUpgrade* Find(const std::string& name) const;

    std::vector<std::unique_ptr<ResourceMultiplierUpgrade>> _upgrades;
    UI_UpgradeProvider _cards;
};

}  // namespace Hatchvale::Content
