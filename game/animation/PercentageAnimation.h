#pragma once
// Runs a percentage from 0 to 1 over an authored duration on an authored clock, shapes it with an
// easing curve and publishes the shaped value every frame. It knows nothing about what it moves:
// setters subscribe to OnPercentageUpdated. A run is a routine of this component, so it ends with
// its object's deactivation (without the completion callback).
#include <cstdint>
#include <functional>

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Routine.h"
#include "game/animation/Animation.h"
#include "game/animation/DurationCurve.h"
#include "game/core/DeltaTime.h"

namespace Hatchvale {

class PercentageAnimation : public Animation {
public:
    // Receives the shaped value every frame of a run.
    engine::Signal<float> OnPercentageUpdated;

    // Stored for the next Animate(); nothing starts.
    void Initialize(const DurationCurve* settings, std::function<void()> onCompleted);
    // Restarts from 0 with the last Initialize's settings and callback. The first value is
    // published before this returns.
    void Animate() override;
    // Ends the run without the completion callback.
    void Stop() override;
    void Pause() { Paused(true); }
    void Resume() { Paused(false); }

    float Percentage() const { return _percentage; }
    bool Paused() const { return _paused; }
    // A run was started and has neither completed nor been stopped; true while paused, and also
    // after the object was deactivated mid-run, until the next Animate() or Stop().
    bool Playing() const { return static_cast<bool>(_routine); }

    // Authored.
    void SetLoop(bool loop) { _loop = loop; }
    void SetDeltaTime(const DeltaTime* deltaTime) { _deltaTime = deltaTime; }

protected:
    void Paused(bool paused) { _paused = paused; }

private:
    engine::Routine RunOnce(float duration, const engine::Curve& curve);
    engine::Routine RunLoop(float duration, const engine::Curve& curve);
    float Elapsed() const;
    void Complete();

    bool _loop = false;
    const DeltaTime* _deltaTime = nullptr;
    const DurationCurve* _settings = nullptr;
    engine::RoutineHandle _routine;
    std::function<void()> _onCompleted;
    float _percentage = 0;
    bool _paused = false;
    // Bumped by every Stop and Animate, so a run can tell it was stopped or replaced by a
    // subscriber while it was publishing its first value.
    std::uint32_t _run = 0;
    std::uint32_t _initializations = 0;
};

}  // namespace Hatchvale
