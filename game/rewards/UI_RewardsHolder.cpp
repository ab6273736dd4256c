/*
 * Collects the slots below this object once in Initialize, then on each Prepare pairs them by
 * index with the board's rewards.
 */
#include "game/rewards/UI_RewardsHolder.h"

#include "engine/scene/SceneObject.h"
#include "game/rewards/Reward.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_BestReward.h"
#include "game/rewards/UI_RewardHolder.h"

namespace Hatchvale {

void UI_RewardsHolder::Initialize(UI_Rewards* screen, Rewards* rewards, std::function<void()> onKeyUsed) {
    _rewards = rewards;
    _slots.clear();
    Object().GetComponentsInChildren<UI_RewardHolder>(_slots, true);
    // Slots receive the address of this holder's own _visuals, not a copy.
    for (UI_RewardHolder* slot : _slots) slot->Initialize(screen, onKeyUsed, &_visuals);
    if (_reward) _reward->Initialize(screen, &_visuals);
}

void UI_RewardsHolder::Prepare() {
    if (!_rewards) return;
    const auto& board = _rewards->Awards();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // A null entry clears its slot too: with 3 rewards and 5 slots, slots 3 and 4 are cleared.
        if (i < board.size() && board[i])
            _slots[i]->Prepare(*board[i]);
        else
            _slots[i]->Clear();
    }
    if (_reward) _reward->Prepare(board);
}

}  // namespace Hatchvale
