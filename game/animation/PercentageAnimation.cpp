#include "game/animation/PercentageAnimation.h"

#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageAnimation::Initialize(const DurationCurve* settings, std::function<void()> onCompleted) {
    _settings = settings;
    _onCompleted = std::move(onCompleted);
    ++_initializations;
}

void PercentageAnimation::Animate() {
    Stop();
    if (!_settings) {
        Debugger::Logger<WarningLogger>().Log(
            "PercentageAnimation :: " + Object().Name() + " was animated before it was initialized. Must Fix.",
            &Object());
        return;
    }
    if (!_deltaTime)
        Debugger::Logger<WarningLogger>().Log(
            "PercentageAnimation :: " + Object().Name() + " has no clock; it follows the scaled frame time. Must Fix.",
            &Object());
    const std::uint32_t run = ++_run;
    const float duration = _settings->Duration;
    const engine::Curve& curve = _settings->Curve;
    engine::RoutineHandle handle = StartRoutine(_loop ? RunLoop(duration, curve) : RunOnce(duration, curve));
    if (run != _run) {
        // A subscriber stopped or restarted the animation while its first value was published.
        StopRoutine(handle);
        return;
    }
    _routine = handle;
}

void PercentageAnimation::Stop() {
    ++_run;
    if (!_routine) return;
    StopRoutine(_routine);
    _routine = {};
}

float PercentageAnimation::Elapsed() const { return _deltaTime ? _deltaTime->Get() : engine::Time::DeltaTime(); }

engine::Routine PercentageAnimation::RunOnce(float duration, const engine::Curve& curve) {
    _percentage = 0;
    while (true) {
        if (_percentage > 1) {
            Complete();
            co_return;
        }
        if (!_paused) {
            // A run without duration ends at its first step; dividing would give NaN on a frame
            // that took no time.
            _percentage += duration > 0 ? Elapsed() / duration : std::numeric_limits<float>::infinity();
            OnPercentageUpdated.Raise(curve.Evaluate(_percentage));
        }
        co_await engine::Wait::Frame();
    }
}

engine::Routine PercentageAnimation::RunLoop(float duration, const engine::Curve& curve) {
    _percentage = 0;
    bool forward = true;
    while (true) {
        if (!_paused) {
            if (duration > 0) {
                const float step = Elapsed() / duration;
                _percentage += forward ? step : -step;
            } else {
                // Without a duration every step reaches the far end.
                _percentage = forward ? 1.0f : 0.0f;
            }
            OnPercentageUpdated.Raise(curve.Evaluate(_percentage));
            if (!forward && _percentage <= 0)
                forward = true;
            else if (forward && _percentage >= 1)
                forward = false;
        }
        co_await engine::Wait::Frame();
    }
}

void PercentageAnimation::Complete() {
    _routine = {};
    if (!_onCompleted) return;
    // The callback may initialize this animation again (to chain the next one): it must not
    // replace the function object while that object is running. Moving it out costs nothing.
    std::function<void()> callback = std::move(_onCompleted);
    _onCompleted = nullptr;
    const std::uint32_t initializations = _initializations;
    callback();
    if (_initializations == initializations) _onCompleted = std::move(callback);
}

}  // namespace Hatchvale
