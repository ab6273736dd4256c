#pragma once
// Progress over a duration of scaled frame time, ticked by its owner. It starts complete, so an
// owner restarts it when the thing it measures begins.
#include "engine/core/Signal.h"
#include "game/animation/IProgression.h"

namespace Hatchvale {

class DurationProgression : public IProgression {
public:
    static constexpr float MIN = 0;
    static constexpr float MAX = 1;

    float Duration;

    explicit DurationProgression(float duration) : Duration(duration) {}

    float Percentage() const override { return _percentage; }
    engine::Signal<>& OnCompleted() override { return _onCompleted; }
    void Restart() override { _percentage = MIN; }
    void Tick() override;
    // Raises OnCompleted whatever the value.
    void SetPercentage(float percentage);

private:
    float _percentage = MAX;
    engine::Signal<> _onCompleted;
};

}  // namespace Hatchvale
