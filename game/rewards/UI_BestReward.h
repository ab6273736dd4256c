#pragma once
// The slot that shows, already open, the richest chest of the board (the last of equal ones).
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class Reward;
class RewardVisuals;
class UI_Reward;
class UI_Rewards;

class UI_BestReward : public engine::Component {
public:
    void Initialize(UI_Rewards* rewards, const RewardVisuals* visuals);
    void Prepare(const std::vector<std::unique_ptr<Reward>>& rewards);

    // The reward with the greatest amount, ties going to the later one; null for an empty board.
    static Reward* Best(const std::vector<std::unique_ptr<Reward>>& rewards);
    UI_Reward* Shown() const { return _reward; }

    // Authored.
    void SetTransform(engine::RectTransform* transform) { _transform = transform; }
    void SetVisuals(const RewardVisuals* visuals) { _visuals = visuals; }

private:
    engine::RectTransform* _transform = nullptr;
    const RewardVisuals* _visuals = nullptr;
    UI_Reward* _reward = nullptr;
    UI_Rewards* _rewards = nullptr;
};

}  // namespace Hatchvale
