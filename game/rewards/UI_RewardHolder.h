#pragma once
// One chest slot of the reward screen: each preparation gives the slot's element back to its pool
// and takes a fresh one for the slot's reward.
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class Reward;
class RewardVisuals;
class UI_Reward;
class UI_Rewards;

class UI_RewardHolder : public engine::Component {
public:
    void Initialize(UI_Rewards* rewards, std::function<void()> onKeyUsed, const RewardVisuals* visuals);
    void Prepare(Reward& reward);
    // Gives the element back (a board with fewer rewards than slots leaves a slot empty).
    void Clear();

    UI_Reward* Shown() const { return _ui_reward; }
    engine::RectTransform* Slot() const { return _transform; }

    // Authored.
    void SetTransform(engine::RectTransform* transform) { _transform = transform; }
    void SetVisuals(const RewardVisuals* visuals) { _visuals = visuals; }

private:
    engine::RectTransform* _transform = nullptr;
    const RewardVisuals* _visuals = nullptr;
    UI_Reward* _ui_reward = nullptr;
    UI_Rewards* _rewards = nullptr;
    std::function<void()> _onKeyUsed;
};

}  // namespace Hatchvale
