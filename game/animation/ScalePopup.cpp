/*
 * Runs one scale animation at a time as a frame routine. Begin unpacks the settings into
 * BeginPopup, which replaces any run in progress; Run looks the transform up through ScaleTarget,
 * then steps the scale until its progress has passed 1. _target is shared with ResetTo1 and
 * BeginPopupInstantly, which set a scale directly, without OnBegin or a completion.
 */
#include "game/animation/ScalePopup.h"

#include <limits>
#include <utility>

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/Vector3AnimationSettings.h"

namespace Hatchvale {

void ScalePopup::Begin(const Vector3AnimationSettings& animationSettings, std::function<void()> onCompleted) {
    BeginPopup(animationSettings.From, animationSettings.To, animationSettings.Duration,
               animationSettings.AnimationCurve, std::move(onCompleted));
}

void ScalePopup::BeginPopup(engine::Vec3 from, engine::Vec3 to, float duration, const engine::Curve& curve,
                            std::function<void()> onCompleted) {
    if (!_shouldPop) {
        if (onCompleted) onCompleted();
        return;
    }
    StopAnimation();
    _running = StartRoutine(Run(from, to, duration, &curve, std::move(onCompleted)));
}

void ScalePopup::StopAnimation() {
    if (!_running) return;
    StopRoutine(_running);
    _running = {};
}

void ScalePopup::ResetTo1() {
    _target = ScaleTarget();
    SetScale(engine::Vec3::One());
}

void ScalePopup::BeginPopupInstantly(const Vector3AnimationSettings& settings) {
    _target = ScaleTarget();
    SetScale(settings.To);
}

engine::Routine ScalePopup::Run(engine::Vec3 from, engine::Vec3 to, float duration, const engine::Curve* curve,
                                std::function<void()> onCompleted) {
    OnBegin.Raise();
    _target = ScaleTarget();
    float progress = 0;
    while (true) {
        // Tested before the step, so the final scale stays up for a frame: with duration 1 and
        // frames of 0.4 s progress goes 0.4, 0.8, 1.2, and the fourth step completes.
        if (progress > 1) {
            // Cleared first: the callback may start the next run on this very pop-up.
            _running = {};
            if (onCompleted) onCompleted();
            co_return;
        }
        // A pop-up without duration lands on its end at once; dividing would give NaN on a frame
        // that took no time.
        progress += duration > 0 ? engine::Time::DeltaTime() / duration : std::numeric_limits<float>::infinity();
        // Clamping the curve's value keeps the scale between from and to even where a curve
        // overshoots.
        const float v = engine::math::Clamp01(curve->Evaluate(progress));
        SetScale(from + (to - from) * v);
        // Waiting at least once also lets BeginPopup store the handle before Run clears it.
        co_await engine::Wait::Frame();
    }
}

void ScalePopup::SetScale(engine::Vec3 scale) {
    if (_target) _target->LocalScale(scale);
}

}  // namespace Hatchvale
