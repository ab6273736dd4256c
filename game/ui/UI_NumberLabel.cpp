#include "game/ui/UI_NumberLabel.h"

#include <limits>
#include <utility>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Hatchvale {

void UI_NumberLabel::SetNumber(float value) {
    OnUpdated.Raise(value);
    UpdateLabel(value);
}

void UI_NumberLabel::TryStop() {
    ++_run;
    if (!_count) return;
    StopRoutine(_count);
    _count = {};
}

void UI_NumberLabel::AnimateLabel(float from, float to, float duration, const engine::Curve& curve,
                                  std::function<void()> onCompleted) {
    TryStop();
    if (!Object().ActiveInHierarchy()) {
        // A routine cannot run on a hidden object; waiting for it would leave the caller waiting forever.
        SetNumber(to);
        if (onCompleted) onCompleted();
        return;
    }
    const std::uint32_t run = ++_run;
    engine::RoutineHandle handle = StartRoutine(Count(from, to, duration, &curve, std::move(onCompleted), run));
    if (run != _run) {
        // A subscriber started another count, or stopped this one, while its first value was shown.
        StopRoutine(handle);
        return;
    }
    _count = handle;
}

engine::Routine UI_NumberLabel::Count(float from, float to, float duration, const engine::Curve* curve,
                                      std::function<void()> onCompleted, std::uint32_t run) {
    float t = 0;
    while (true) {
        // Without a duration the first step is already the last.
        t += duration > 0 ? engine::Time::DeltaTime() / duration : std::numeric_limits<float>::infinity();
        SetNumber(from + (to - from) * engine::math::Clamp01(curve->Evaluate(t)));
        co_await engine::Wait::Frame();
        if (!(t <= 1)) break;
    }
    if (run == _run) _count = {};
    if (onCompleted) onCompleted();
}

}  // namespace Hatchvale
