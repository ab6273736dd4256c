/*
 * Shows the richest gem chest of the board, already open, in a slot of its own. Each preparation
 * returns the old element to its pool, picks the best reward and places a new element for it.
 */
#include "game/rewards/UI_BestReward.h"

#include "engine/ui/RectTransform.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/RewardVisuals.h"
#include "game/rewards/UI_Reward.h"

namespace Hatchvale {

void UI_BestReward::Initialize(UI_Rewards* rewards, const RewardVisuals* visuals) {
    _rewards = rewards;
    if (visuals) _visuals = visuals;
}

Reward* UI_BestReward::Best(const std::vector<std::unique_ptr<Reward>>& rewards) {
    Reward* best = nullptr;
    int most = 0;
    for (const auto& reward : rewards) {
        const auto* gems = dynamic_cast<const GemReward*>(reward.get());
        if (!gems) continue;
        // The first gem reward is taken whatever its amount. After that, amounts 20, 50, 50 end on
        // the third, because an equal amount replaces the earlier one.
        if (!best || gems->Amount() >= most) {
            best = reward.get();
            most = gems->Amount();
        }
    }
    return best;
}

void UI_BestReward::Prepare(const std::vector<std::unique_ptr<Reward>>& rewards) {
    if (_reward) _reward->Return();
    _reward = nullptr;
    Reward* best = Best(rewards);
    if (!best || !_visuals || !_transform || !_rewards) return;
    _reward = _visuals->Get(*best);
    if (!_reward) return;
    _reward->Place(*_transform);
    // Shown as opened, it ignores taps, so no key callback is needed.
    _reward->Prepare(*_rewards, *best, true, {});
}

}  // namespace Hatchvale
