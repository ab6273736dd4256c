/*
 * Sells steps of a multiplier that lives on one balance, for a price taken from another. The price
 * is read from the store on first use and written back after each purchase, while both balances
 * are looked up afresh on every call.
 */
#include "game/economy/ResourceMultiplierUpgrade.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"

namespace Hatchvale {

ResourceMultiplierUpgrade::ResourceMultiplierUpgrade(std::string name, const ResourceType* upgrade,
                                                     const ResourceType* resource, int startingCost, int increaseBy)
    : _name(std::move(name)),
      _upgrade(upgrade),
      _resource(resource),
      _startingCost(startingCost),
      _increaseBy(increaseBy) {}

void ResourceMultiplierUpgrade::Load() {
    _currentCost = _startingCost;
    // Emplacing again drops the earlier handle, so a repeated Load rereads the store.
    _persistence.emplace(UpgradeName() + COST_SUFFIX, _startingCost);
    _currentCost = _persistence->Load();
}

void ResourceMultiplierUpgrade::Loaded() const {
    if (!_persistence) const_cast<ResourceMultiplierUpgrade*>(this)->Load();
}

int ResourceMultiplierUpgrade::CurrentCost() const {
    Loaded();
    return _currentCost;
}

IResource* ResourceMultiplierUpgrade::Balance(const ResourceType* type) const {
    Resources* resources = MonoServices::Get<Resources>();
    return resources && type ? resources->Get(type) : nullptr;
}

float ResourceMultiplierUpgrade::CurrentMultiplier() const {
    const IResource* balance = Balance(_upgrade);
    return balance ? balance->Multiplier() : 1.0f;
}

bool ResourceMultiplierUpgrade::CanBuy() const {
    const IResource* paid = Balance(_resource);
    return paid && paid->Balance() >= CurrentCost();
}

void ResourceMultiplierUpgrade::Buy() {
    // Must come first: the price is charged and the store handle dereferenced below. Starting at
    // 100 with a step of 85, the first purchase takes 100 and saves 185, the second takes 185 and
    // saves 270.
    Loaded();
    if (IResource* upgraded = Balance(_upgrade)) upgraded->Multiplier(upgraded->Multiplier() + MULTIPLIER_INCREASE);
    if (IResource* paid = Balance(_resource)) paid->Remove(_currentCost);
    // Summed in 64 bits: bought often enough, a steep increment would wrap past the int range.
    _currentCost = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(_currentCost) + _increaseBy, IResource::MAX_BALANCE));
    _persistence->Save(_currentCost);
}

void ResourceMultiplierUpgrade::Reset() {
    // The price comes from the store, so it is the starting cost only once the saved one is gone.
    // The multiplier is set by hand because a balance's own reset leaves it alone.
    Load();
    if (IResource* upgraded = Balance(_upgrade)) upgraded->Multiplier(1);
}

}  // namespace Hatchvale
