#include "game/dragons/Dragons.h"

#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"

namespace Hatchvale {

void Dragons::Initialization() {
    _database.emplace(_dragonsFolder);
    _dragons.clear();
    _current.clear();
    _dictionary.clear();
    _graph = EvolutionGraph(_evolutionsFolder);
    _dragons.reserve(_database->Data.size());
    _current.reserve(_database->Data.size());

    std::unordered_map<std::string, const DragonType*> byName;
    for (const DragonType* type : _database->Data) {
        if (_dictionary.count(type)) {
            Debugger::Logger<WarningLogger>().Log("Dragon Already Exists. Not Adding To Dictionary. Must Fix.");
            continue;
        }
        // Two kinds of one name would write the same record and overwrite each other's count.
        if (auto [it, added] = byName.emplace(type->Name(), type); !added)
            Debugger::Logger<WarningLogger>().Log("Dragon :: " + it->second->engine::DataAsset::Name() + " and " +
                                                  type->engine::DataAsset::Name() + " share the name \"" +
                                                  type->Name() + "\" and so one saved record. Must Fix.");

        // The record loads before the registry listens, so loading raises no registry signal.
        auto dragon = std::make_unique<Dragon>(type);
        dragon->OnCountUpdated.Subscribe(this, &Dragons::CountUpdated);
        dragon->OnNewlyUnlocked.Subscribe(this, &Dragons::NewlyUnlocked);
        _dictionary.emplace(type, dragon.get());
        _current.push_back(dragon.get());
        _dragons.push_back(std::move(dragon));
    }
    // The purchases priced in dragon kinds sit below the dragons and know them only by this.
    MonoServices::RegisterAs<IDragonKinds>(this);
}

void Dragons::OnDestroy() {
    for (Dragon* dragon : _current) {
        dragon->OnCountUpdated.Unsubscribe(this, &Dragons::CountUpdated);
        dragon->OnNewlyUnlocked.Unsubscribe(this, &Dragons::NewlyUnlocked);
    }
}

void Dragons::CountUpdated(int /*count*/) { OnAnyCountUpdated.Raise(); }

Dragon* Dragons::Get(const DragonType* type) const {
    if (auto it = _dictionary.find(type); it != _dictionary.end()) return it->second;
    Debugger::Logger<WarningLogger>().Log("Dragon Doesn't Exist. Returning Null. Must Fix.");
    return nullptr;
}

int Dragons::GetUnlockedCount() const {
    int unlocked = 0;
    for (const Dragon* dragon : _current) unlocked += dragon->Count() > 0 ? 1 : 0;
    return unlocked;
}

void Dragons::Reset() {
    for (Dragon* dragon : _current) dragon->ResetUnlocked();
}

}  // namespace Hatchvale
