#pragma once
// The one place that changes the global time scale. Increase and Decrease pass their result on
// unclamped; the engine treats a scale below zero as stopped time.
#include "engine/core/Time.h"

namespace Hatchvale {

class TimeScaler {
public:
    static constexpr float STOPPED_TIME = 0;
    static constexpr float NORMAL_TIME = 1;

    TimeScaler() = delete;

    static void Resume() { engine::Time::TimeScale(NORMAL_TIME); }
    static void Pause() { engine::Time::TimeScale(STOPPED_TIME); }
    static void Increase(float amount) { engine::Time::TimeScale(engine::Time::TimeScale() + amount); }
    static void Decrease(float amount) { engine::Time::TimeScale(engine::Time::TimeScale() - amount); }
};

}  // namespace Hatchvale
