#include "game/rewards/WhileAway.h"

#include <algorithm>
#include <charconv>

#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/dragons/AdultDragon.h"
#include "game/dragons/DragonGrownState.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Pet.h"
#include "game/dragons/ResourceAccumulator.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/PlayingState.h"
#include "game/map/Map.h"
#include "game/persistence/SaveableStateMachine.h"

namespace Hatchvale {

long long WhileAway::SecondsAway(long long leftAt, long long now) {
    // A clock set back gives nothing, and nothing is owed for more than the cap however far the
    // clock jumped.
    return std::clamp(now - leftAt, 0LL, MAX_SECONDS);
}

std::string WhileAway::Duration(long long seconds) {
    if (seconds < 60) return std::to_string(std::max(seconds, 0LL)) + " s";
    const long long minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    std::string text = std::to_string(minutes / 60) + " h";
    if (minutes % 60) text += " " + std::to_string(minutes % 60) + " min";
    return text;
}

std::vector<WhileAway::Gathered> WhileAway::Gather(Map& map, long long seconds) {
    std::vector<Gathered> gathered;
    if (seconds <= 0) return gathered;
    for (Pet* pet : map.Object().GetComponentsInChildren<Pet>(true)) {
        // Only grown dragons work on their own; an egg or a baby waits for the player.
        if (!pet->States() || !pet->Grown() || pet->States()->Current() != pet->Grown()) continue;
        AdultDragon* adult = pet->Grown()->Adult();
        ResourceAccumulator* store = adult ? adult->Accumulator() : nullptr;
        if (!store) continue;
        for (const ResourceAccumulator::Gain& gain : store->CatchUp(static_cast<double>(seconds)))
            gathered.push_back({adult->Type() ? adult->Type()->Name() : std::string(), gain.resource, gain.amount});
    }
    return gathered;
}

void WhileAway::Awake() {
    const std::string saved = _persistence.Load();
    const char* end = saved.data() + saved.size();
    auto [at, error] = std::from_chars(saved.data(), end, _leftAt);
    // A stamp that does not read (never written, or damaged) means no time away.
    _hasLeftAt = !saved.empty() && error == std::errc() && at == end;
    // When the game last ran is the player's, not the level's.
    _onDeleted.Listen([this] {
        if (_stamped) _persistence.Save(std::to_string(_stamped));
    });
}

void WhileAway::Update() {
    // A scene run without a clock (most tests) has no time away and saves none.
    if (!engine::WallClock::Known()) return;
    const long long now = engine::WallClock::Now().seconds;
    if (!_started) {
        _started = true;
        // Measured at the run's first frame: a title or the level's build is time in the game.
        _away = _hasLeftAt ? SecondsAway(_leftAt, now) : 0;
    }
    if (now != _stamped) {
        _stamped = now;
        _persistence.Save(std::to_string(now));
    }
    if (_gatherPending) {
        // The stores are those of the level that was left: the map built at start, once play begins.
        auto* flow = MonoServices::Get<InGameStateManager>();
        if (!flow || flow->Current() != flow->State<PlayingState>() || !flow->MapInPlay()) return;
        _gatherPending = false;
        _gathered = Gather(*flow->MapInPlay(), _away);
        _showPending = !_gathered.empty();
    }
    if (!_showPending) return;
    for (const std::function<bool()>& showing : _waitFor)
        if (showing()) return;
    _showPending = false;
    Show();
}

void WhileAway::Show() {
    if (!_visuals) return;
    if (_caption) _caption->Value("Gathered in " + Duration(_away) + ":");
    const std::size_t shown = std::min(_gathered.size(), _lines.size());
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const Line& line = _lines[i];
        if (line.row) line.row->SetActive(i < shown);
        if (i >= shown) continue;
        const Gathered& gathered = _gathered[i];
        if (line.name) line.name->Value(gathered.dragon);
        if (line.icon && gathered.resource) line.icon->Sprite(gathered.resource->engine::DataAsset::Name());
        if (line.amount) line.amount->Value("+" + std::to_string(gathered.amount));
    }
    _visuals->SetActive(true);
}

}  // namespace Hatchvale
