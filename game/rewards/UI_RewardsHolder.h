#pragma once
// Above the chest slots: hands each slot its reward of the board, in slot order, then the best
// reward to its slot. A board with more rewards than slots shows the first ones; slots past the
// board's end stay empty.
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/rewards/RewardVisuals.h"

namespace Hatchvale {

class Rewards;
class UI_BestReward;
class UI_RewardHolder;
class UI_Rewards;

class UI_RewardsHolder : public engine::Component {
public:
    void Initialize(UI_Rewards* screen, Rewards* rewards, std::function<void()> onKeyUsed);
    void Prepare();

    const std::vector<UI_RewardHolder*>& Slots() const { return _slots; }

    // Authored.
    void SetVisuals(RewardVisuals visuals) { _visuals = std::move(visuals); }
    void SetBestReward(UI_BestReward* reward) { _reward = reward; }

private:
    RewardVisuals _visuals;  // handed to every slot
    UI_BestReward* _reward = nullptr;
    std::vector<UI_RewardHolder*> _slots;
    Rewards* _rewards = nullptr;
};

}  // namespace Hatchvale
