/*
 * Builds the balances from the folder's kinds and answers lookups by kind pointer. _balances owns
 * the objects, while _current and _dictionary hold plain pointers to them, so the three are
 * cleared and filled together. Each balance is subscribed to the relay as it is made, and
 * OnDestroy undoes exactly those subscriptions.
 */
#include "game/economy/Resources.h"

#include "game/core/Debugger.h"
#include "game/economy/Resource.h"

namespace Hatchvale {

void Resources::Initialization() {
    _database.emplace(_folder);
    _balances.clear();
    _current.clear();
    _dictionary.clear();
    _balances.reserve(_database->Data.size());
    _current.reserve(_database->Data.size());

    // Remembers the first kind seen under each name, only to report clashes: a second kind with
    // that name is warned about but still gets its own balance object.
    std::unordered_map<std::string, const ResourceType*> byName;
    for (const ResourceType* type : _database->Data) {
        // The same asset listed twice is skipped whole, so it keeps one balance and one
        // subscription.
        if (_dictionary.count(type)) {
            Debugger::Logger<WarningLogger>().Log("Resource Already Exists. Not Adding To Dictionary. Must Fix.");
            continue;
        }
        // Two kinds of one name would write the same keys and overwrite each other's balance.
        if (auto [it, added] = byName.emplace(type->Name(), type); !added)
            Debugger::Logger<WarningLogger>().Log("Resource :: " + it->second->engine::DataAsset::Name() + " and " +
                                                  type->engine::DataAsset::Name() + " share the name \"" +
                                                  type->Name() + "\" and so one saved balance. Must Fix.");

        std::unique_ptr<IResource> balance;
        if (type == _disclude)
            balance = std::make_unique<Resource>(type, Resource::InMemory{});
        else
            balance = std::make_unique<Resource>(type, _starting);
        balance->OnUpdated().Subscribe(this, &Resources::Invoke);
        // The plain pointers are taken before the move below empties the local. They stay valid
        // because moving a unique_ptr, or growing the vector, does not move the object it owns.
        _dictionary.emplace(type, balance.get());
        _current.push_back(balance.get());
        _balances.push_back(std::move(balance));
    }
}

void Resources::OnDestroy() {
    for (IResource* balance : _current) balance->OnUpdated().Unsubscribe(this, &Resources::Invoke);
}

IResource* Resources::Get(const ResourceType* type) const {
    if (auto it = _dictionary.find(type); it != _dictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log("Resource Doesn't Exist. Returning Null. Must Fix.");
    return nullptr;
}

}  // namespace Hatchvale
