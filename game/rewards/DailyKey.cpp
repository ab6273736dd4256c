/*
 * Grants at most one key per local calendar day, and only while the level is in play. Update
 * decides when a look is worth making, Check whether the key is due. Check alone moves _lastDay
 * on, and saves it in the same step.
 */
#include "game/rewards/DailyKey.h"

#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/PlayingState.h"

namespace Hatchvale {

void DailyKey::Awake() {
    _lastDay = _persistence.Load();
    // The day granted is the player's, not the level's.
    _onDeleted.Listen([this] { _persistence.Save(_lastDay); });
}

bool DailyKey::Check(long long day) {
    if (day <= _lastDay) return false;
    Keys& keys = Wallet::Get<Keys>();
    // A full wallet leaves _lastDay as it was, so the day stays due and a later call can still
    // grant it.
    if (keys.Amount() >= keys.Max()) return false;
    keys.Add(1);
    _lastDay = static_cast<int>(day);
    _persistence.Save(_lastDay);
    if (_visuals) _visuals->SetActive(true);
    return true;
}

void DailyKey::Update() {
    // Only in play: not over the level's build or its report.
    auto* flow = MonoServices::Get<InGameStateManager>();
    if (!flow || flow->Current() != flow->State<PlayingState>() || !engine::WallClock::Known()) return;
    const long long day = engine::WallClock::Now().LocalDay();
    const int keys = Wallet::Get<Keys>().Amount();
    // A drop in keys reopens a day already looked at: after a look with 3 held, spending one gives
    // 2 >= 3, which is false, and Check runs again.
    if (day == _checked && keys >= _keysThen) return;
    _checked = day;
    _keysThen = keys;
    Check(day);
}

}  // namespace Hatchvale
