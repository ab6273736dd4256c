/*
 * Keeps one upgrade object for each name sold in the buildings, and hands out plain pointers to
 * them by name, by building or all together. Make fills the catalog and has to run before the rest
 * is of use. The catalog owns the upgrades, so those pointers last until the next Make or the
 * catalog's end.
 */
#include "content/UpgradeCatalog.h"

#include "content/UpgradesBuilding.h"
#include "engine/assets/AssetError.h"

namespace Hatchvale::Content {

// Starts by destroying the earlier upgrades, so pointers from before, the keys of the cards among
// them, must be dropped first. When an entry is refused the exception leaves the catalog with the
// upgrades added up to then.
void UpgradeCatalog::Make(const std::vector<const UpgradesBuilding*>& buildings, const std::filesystem::path& folder) {
    _upgrades.clear();
    for (const UpgradesBuilding* building : buildings) {
        for (std::size_t i = 0; i < building->Upgrades.size(); ++i) {
            const UpgradeEntry& e = building->Upgrades[i];
            const std::string file = (folder / (building->Name() + ".json")).string();
            // The place named in an error counts from zero: the third entry is "Upgrades[2]".
            const std::string at = "Upgrades[" + std::to_string(i) + "]";
            if (e.Name.empty())
                throw engine::AssetError::At(file, at + ".Name", "an upgrade needs a name (its saved key)");
            if (e.StartingCost < 0 || e.IncreaseBy < 0)
                throw engine::AssetError::At(file, at + ".StartingCost", "costs and increments are not negative");
            // Two buildings may sell the same upgrade and then share one object and its progress.
            // Their terms must agree: 100 in both passes, 100 in one and 120 in the other is
            // refused.
            if (const ResourceMultiplierUpgrade* known = Find(e.Name)) {
                if (known->Upgraded() != e.Upgrade || known->Paid() != e.Resource ||
                    known->StartingCost() != e.StartingCost || known->IncreaseBy() != e.IncreaseBy)
                    throw engine::AssetError::At(file, at,
                                                 "the upgrade \"" + e.Name + "\" is sold elsewhere on other terms");
                continue;
            }
            // Each upgrade is allocated on its own, so its address holds while the vector grows.
            _upgrades.push_back(std::make_unique<ResourceMultiplierUpgrade>(e.Name, e.Upgrade, e.Resource,
                                                                            e.StartingCost, e.IncreaseBy));
        }
    }
}

// Gives null for an unknown name; Make relies on that to tell a new upgrade from a known one.
ResourceMultiplierUpgrade* UpgradeCatalog::Find(const std::string& name) const {
    for (const auto& u : _upgrades)
        if (u->UpgradeName() == name) return u.get();
    return nullptr;
}

// Keeps the order of the building's own list and leaves out names the catalog doesn't hold.
std::vector<Upgrade*> UpgradeCatalog::Of(const UpgradesBuilding& building) const {
    std::vector<Upgrade*> out;
    for (const UpgradeEntry& e : building.Upgrades)
        if (ResourceMultiplierUpgrade* u = Find(e.Name)) out.push_back(u);
    return out;
}

// The order is that in which Make first met each upgrade.
std::vector<Upgrade*> UpgradeCatalog::All() const {
    std::vector<Upgrade*> out;
    for (const auto& u : _upgrades) out.push_back(u.get());
    return out;
}

// Pairs each upgrade with the same `card`. The result points to a member that the next call fills
// anew, so call this after Make, and again whenever Make has run.
const UI_UpgradeProvider* UpgradeCatalog::Cards(UI_Upgrade* card) {
    std::vector<UI_UpgradeProvider::Group> groups;
    for (const auto& u : _upgrades) {
        UI_UpgradeProvider::Group g;
        g.Key = u.get();
        g.Value = card;
        groups.push_back(g);
    }
    _cards.Groups(std::move(groups));
    return &_cards;
}

}  // namespace Hatchvale::Content
