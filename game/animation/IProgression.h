#pragma once
#include "engine/core/Signal.h"

namespace Hatchvale {

// A progress counter that its owner ticks itself.
class IProgression {
public:
    virtual ~IProgression() = default;
    virtual float Percentage() const = 0;
    virtual engine::Signal<>& OnCompleted() = 0;
    virtual void Restart() = 0;
    virtual void Tick() = 0;
};

}  // namespace Hatchvale
