#include "app/KillAfter.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "game/core/MonoServices.h"
#include "game/dragons/DragonEggState.h"
#include "game/dragons/DragonSmallState.h"
#include "game/dragons/Pet.h"
#include "game/economy/Acquirable.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/map/ILand.h"
#include "game/map/Map.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale::App {

std::optional<KillAfter::Moment> KillAfter::Parse(std::string_view name) {
    if (name == "land") return Moment::Land;
    if (name == "egg") return Moment::Egg;
    if (name == "evolution") return Moment::Evolution;
    if (name == "level") return Moment::Level;
    return std::nullopt;
}

void KillAfter::Frame(engine::PreferencesStore& store) {
    if (!_counting && Came()) {
        _counting = true;
        // Unpaced, a headless frame is far shorter than a commit, and the disk would lag many
        // frames behind. At 60 frames a second the moment's own frame is on disk before the next
        // one ends, so the countdown starts from there, as in play.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (store.HasPendingWrites() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            store.Commit();  // hands over what waited for the storage thread to be free
        }
    }
    if (!_counting) return;
    if (_frames-- > 0) return;
    std::raise(SIGKILL);
}

bool KillAfter::Came() {
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    auto* flow = MonoServices::Get<InGameStateManager>();
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    // Only a map in play: while a level is being built its lands are not begun yet.
    const bool playing = flow && flow->Current() && flow->Current() == flow->State<PlayingState>();
    const Map* map = builder && playing ? builder->Map() : nullptr;
    const int level = levels ? levels->LevelNumber()->Current() : -1;
    const bool sameLevel = map && map == _map && level == _level;
    const bool levelEnded = _level >= 0 && level > _level;
    _map = map;
    _level = level;
    if (_moment == Moment::Level) return levelEnded;
    if (!map) return false;

    if (_moment == Moment::Land) {
        int open = 0;
        for (const ILand* land : map->Lands()) open += land->Available() ? 1 : 0;
        const bool opened = sameLevel && open > _open;
        _open = open;
        return opened;
    }
    // An egg or a baby whose price went from something owed to nothing in this frame.
    std::vector<Pet*> pets;
    map->Object().GetComponentsInChildren(pets, false);
    bool paid = false;
    std::unordered_map<const void*, int> owed;
    for (const Pet* pet : pets) {
        const SaveableStateMachine* states = pet->States();
        const IState* current = states ? states->Current() : nullptr;
        const Acquirable* purchase = nullptr;
        if (!current) continue;
        if (const DragonEggState* egg = pet->Egg(); egg && _moment == Moment::Egg && current == egg)
            purchase = egg->Purchase();
        if (const DragonSmallState* small = pet->Small(); small && _moment == Moment::Evolution && current == small)
            purchase = small->Purchase();
        if (!purchase) continue;
        owed[purchase] = purchase->Owed();
        const auto before = _owed.find(purchase);
        if (sameLevel && before != _owed.end() && before->second > 0 && purchase->Owed() <= 0) paid = true;
    }
    _owed = std::move(owed);
    return paid;
}

}  // namespace Hatchvale::App
