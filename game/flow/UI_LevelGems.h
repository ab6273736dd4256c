#pragma once
// The level's reward in gems, given by the level report: a few gems for every land opened during
// the level, so that gems come every level and not only from chests. The report shows the reward
// and the gem count rising from what the player held to the new total, on real time.
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Hatchvale {

class ReportState;
class ResourceType;

class UI_LevelGems : public engine::Component {
public:
    static constexpr int GEMS_PER_LAND = 1;
    static constexpr float COUNT_SECONDS = 1.5f;  // the count's run from the old total to the new

    // What the last report gave, and the count it shows now.
    int Given() const { return _given; }
    int Shown() const { return _shown; }
    bool Counting() const { return _counting; }

    // Authored: the kind that counts opened lands, the reward's line and the counter.
    void SetLands(const ResourceType* lands) { _lands = lands; }
    void SetReward(engine::Text* reward) { _reward = reward; }
    void SetCounter(engine::Text* counter) { _counter = counter; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Give();
    void Show(int value);

    const ResourceType* _lands = nullptr;
    engine::Text* _reward = nullptr;
    engine::Text* _counter = nullptr;
    ReportState* _state = nullptr;
    int _given = 0;
    int _from = 0;
    int _to = 0;
    int _shown = 0;
    float _time = 0;
    bool _counting = false;
};

}  // namespace Hatchvale
