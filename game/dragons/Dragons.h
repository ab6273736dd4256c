#pragma once
// The registry of dragon kinds: one saved Dragon record per DragonType of its folder, and the
// evolution graph of its evolutions folder. Built once at set-up and kept for the whole run; the
// records reset their counts themselves when the save is wiped.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/MonoService.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/EvolutionGraph.h"
#include "game/economy/IDragonKinds.h"
#include "game/persistence/ResourcesDatabase.h"

namespace Hatchvale {

class Dragons : public MonoService, public IDragonKinds {
public:
    static constexpr const char* DEFAULT_DRAGONS_FOLDER = "Dragons";
    static constexpr const char* DEFAULT_EVOLUTIONS_FOLDER = "Evolutions";

    // Raised whenever any record's count is written.
    engine::Signal<> OnAnyCountUpdated;
    // Every record's OnNewlyUnlocked, forwarded with the record (the evolutions screen opens on it).
    engine::Signal<Dragon&> OnNewlyUnlocked;

    // The kind's record; a kind that was not loaded is logged and gives null.
    Dragon* Get(const DragonType* type) const;
    // All records, in the folder's order.
    const std::vector<Dragon*>& Current() const { return _current; }
    const EvolutionGraph& Graph() const { return _graph; }

    // Records whose count is above 0, whatever their Unlocked flag.
    int GetUnlockedCount() const override;
    engine::Signal<>& KindsUpdated() override { return OnAnyCountUpdated; }
    int UnlockedCount() const { return GetUnlockedCount(); }
    int TotalCount() const { return static_cast<int>(_current.size()); }

    // Clears every record's flag of this level; the level report calls it before the wipe.
    void Reset();

    // Authored; read once, at set-up.
    void SetDragonsFolder(std::string folder) { _dragonsFolder = std::move(folder); }
    void SetEvolutionsFolder(std::string folder) { _evolutionsFolder = std::move(folder); }

protected:
    void Initialization() override;
    void OnDestroy() override;

private:
    void CountUpdated(int count);
    void NewlyUnlocked(Dragon& dragon) { OnNewlyUnlocked.Raise(dragon); }

    std::string _dragonsFolder = DEFAULT_DRAGONS_FOLDER;
    std::string _evolutionsFolder = DEFAULT_EVOLUTIONS_FOLDER;

    std::vector<std::unique_ptr<Dragon>> _dragons;
    std::vector<Dragon*> _current;
    std::unordered_map<const DragonType*, Dragon*> _dictionary;
    std::optional<ResourcesDatabase<DragonType>> _database;
    EvolutionGraph _graph;
};

}  // namespace Hatchvale
