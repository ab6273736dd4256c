#pragma once
// Deals a new board of chests when a level begins and the last board is used up (every chest
// open), and the very first board on the first level of a save.
#include "engine/scene/Component.h"

namespace Hatchvale {

class LevelBuilderState;
class Rewards;

class RewardDealer : public engine::Component {
public:
    // Authored.
    void SetRewards(Rewards* rewards) { _rewards = rewards; }
    // What the level begins with, as the level flow raises it.
    void DealIfNeeded();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Rewards* _rewards = nullptr;
    LevelBuilderState* _builder = nullptr;
};

}  // namespace Hatchvale
