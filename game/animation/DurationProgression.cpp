#include "game/animation/DurationProgression.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Hatchvale {

void DurationProgression::Tick() {
    if (_percentage >= MAX) return;
    // No duration means done at the first tick (and no NaN from a frame that took no time).
    const float step = Duration > 0 ? engine::Time::DeltaTime() / Duration : MAX;
    _percentage = engine::math::Clamp(_percentage + step, MIN, MAX);
    if (_percentage >= MAX) _onCompleted.Raise();
}

void DurationProgression::SetPercentage(float percentage) {
    _percentage = percentage;
    _onCompleted.Raise();
}

}  // namespace Hatchvale
