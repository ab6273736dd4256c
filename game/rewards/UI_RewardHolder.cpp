/*
 * Keeps one chest slot filled: the old element goes back to its pool, and a new one is placed and
 * bound to the reward.
 */
#include "game/rewards/UI_RewardHolder.h"

#include "engine/ui/RectTransform.h"
#include "game/rewards/RewardVisuals.h"
#include "game/rewards/UI_Reward.h"

namespace Hatchvale {

void UI_RewardHolder::Initialize(UI_Rewards* rewards, std::function<void()> onKeyUsed, const RewardVisuals* visuals) {
    _rewards = rewards;
    _onKeyUsed = std::move(onKeyUsed);
    // A null argument keeps the authored visuals.
    if (visuals) _visuals = visuals;
}

void UI_RewardHolder::Clear() {
    if (_ui_reward) _ui_reward->Return();
    _ui_reward = nullptr;
}

void UI_RewardHolder::Prepare(Reward& reward) {
    // Done before the checks, so the slot ends up empty when a part is missing.
    Clear();
    if (!_visuals || !_transform || !_rewards) return;
    _ui_reward = _visuals->Get(reward);
    if (!_ui_reward) return;
    _ui_reward->Place(*_transform);
    _ui_reward->Prepare(*_rewards, reward, false, _onKeyUsed);
}

}  // namespace Hatchvale
