#pragma once
// Raises one resource kind's multiplier by 0.1 per purchase, paid in a resource at a price that
// grows by a fixed step with every purchase. The next price is stored under the upgrade's own
// name + "_CurrentCost"; the multiplier is stored by the balance itself.
#include <optional>
#include <string>

#include "game/economy/Upgrade.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace Hatchvale {

class IResource;
class ResourceType;

class ResourceMultiplierUpgrade : public Upgrade {
public:
    static constexpr float MULTIPLIER_INCREASE = 0.1f;
    static constexpr int DEFAULT_INCREASE_BY = 85;
    static constexpr const char* COST_SUFFIX = "_CurrentCost";

    ResourceMultiplierUpgrade() = default;
    ResourceMultiplierUpgrade(std::string name, const ResourceType* upgrade, const ResourceType* resource,
                              int startingCost, int increaseBy = DEFAULT_INCREASE_BY);

    void Buy() override;
    void Reset() override;
    bool CanBuy() const override;

    // Reads the next price from the store (its default is the starting cost). Every other member
    // loads on first use, so an upgrade made before the store opened still reads it.
    void Load();

    int CurrentCost() const;
    float CurrentMultiplier() const;
    float NextMultiplier() const { return CurrentMultiplier() + MULTIPLIER_INCREASE; }

    const std::string& UpgradeName() const { return _name.empty() ? Name() : _name; }
    const ResourceType* Upgraded() const { return _upgrade; }
    const ResourceType* Paid() const { return _resource; }
    int StartingCost() const { return _startingCost; }
    int IncreaseBy() const { return _increaseBy; }

private:
    IResource* Balance(const ResourceType* type) const;
    void Loaded() const;

    std::string _name;
    const ResourceType* _upgrade = nullptr;
    const ResourceType* _resource = nullptr;
    int _startingCost = 0;
    int _increaseBy = DEFAULT_INCREASE_BY;
    mutable int _currentCost = 0;
    mutable std::optional<PreferencesIntPersistence> _persistence;
};

}  // namespace Hatchvale
