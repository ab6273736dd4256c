#pragma once
// Which clock an animation runs on is authored: the same component can follow game time, physics
// time or real time (screens that keep moving while the game is paused).
#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class DeltaTime : public engine::DataAsset {
public:
    // Seconds this clock advanced over the current frame.
    virtual float Get() const = 0;

    // The clocks have no authored fields; the loader still needs to know that.
    template <class V>
    void Fields(V& /*v*/) {}
};

// Scaled frame time: zero while time is stopped.
class DefaultDeltaTime : public DeltaTime {
public:
    float Get() const override;
};

// One physics step, in scaled time.
class FixedDeltaTime : public DeltaTime {
public:
    float Get() const override;
};

// Real frame time, untouched by the time scale.
class UnscaledDeltaTime : public DeltaTime {
public:
    float Get() const override;
};

}  // namespace Hatchvale
