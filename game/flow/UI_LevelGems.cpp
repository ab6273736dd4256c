/*
 * Pays the gems when the report begins and animates the counter afterwards. Awake finds the
 * ReportState, OnEnable ties Give to its beginning, and Give adds the whole reward at once. Update
 * only moves the shown number from _from to _to, so the wallet never depends on the animation
 * finishing.
 */
#include "game/flow/UI_LevelGems.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/economy/Gems.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/economy/Wallet.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/ReportState.h"

namespace Hatchvale {

// Without a ReportState nothing is subscribed, and so no reward is given.
void UI_LevelGems::Awake() {
    if (InGameStateManager* manager = MonoServices::Get<InGameStateManager>()) _state = manager->State<ReportState>();
}

void UI_LevelGems::OnEnable() {
    if (_state) _state->OnBegin.Subscribe(this, &UI_LevelGems::Give);
}

void UI_LevelGems::OnDisable() {
    if (_state) _state->OnBegin.Unsubscribe(this, &UI_LevelGems::Give);
}

// On the report's first frame, before the finished level's balances are wiped.
void UI_LevelGems::Give() {
    const Resources* resources = MonoServices::Get<Resources>();
    const IResource* lands = resources && _lands ? resources->Get(_lands) : nullptr;
    const int opened = lands ? std::max(0, lands->Balance()) : 0;
    // The division tests for overflow before the multiplication could cause it.
    _given = opened > std::numeric_limits<int>::max() / GEMS_PER_LAND ? std::numeric_limits<int>::max()
                                                                      : opened * GEMS_PER_LAND;
    Gems& gems = Wallet::Get<Gems>();
    _from = gems.Amount();
    gems.Add(_given);
    // Both totals are read from the wallet, so the text and the count show what it really gained.
    _to = gems.Amount();
    if (_reward) _reward->Value("+" + std::to_string(_to - _from) + " gems for the lands opened");
    _time = 0;
    _counting = _to != _from;
    Show(_from);
}

void UI_LevelGems::Update() {
    if (!_counting) return;
    _time += engine::Time::UnscaledDeltaTime();
    const float t = std::min(1.0f, _time / COUNT_SECONDS);
    // Counting from 10 to 16, half the run shows 10 + 6 * 0.5 = 13; fractions are cut off.
    Show(_from + static_cast<int>(static_cast<float>(_to - _from) * t));
    if (t >= 1) {
        // Float rounding could miss a large total, so the last value is set exactly.
        Show(_to);
        _counting = false;
    }
}

void UI_LevelGems::Show(int value) {
    _shown = value;
    if (_counter) _counter->Value(std::to_string(value));
}

}  // namespace Hatchvale
