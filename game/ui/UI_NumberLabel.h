#pragma once
// A label that shows a number, set at once or counted smoothly from one value to another along a
// curve over the scaled frame time. A new count replaces the running one.
#include <cstdint>
#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Curve;
}

namespace Hatchvale {

class UI_NumberLabel : public engine::Component {
public:
    // Raised with every value shown, before the label shows it.
    engine::Signal<float> OnUpdated;

    // Shows `to` at once. A running count is not stopped and overwrites it at its next step.
    void SetLabel(float to) { SetNumber(to); }
    // Counts from `from` to `to` over `duration` seconds shaped by `curve` (which must outlive the
    // count); the first value is shown before this returns, and `onCompleted` runs one frame after
    // the last. On a hidden label there is nothing to count on: it shows `to` and completes at once.
    void AnimateLabel(float from, float to, float duration, const engine::Curve& curve,
                      std::function<void()> onCompleted = nullptr);
    bool Counting() const { return static_cast<bool>(_count); }

protected:
    UI_NumberLabel() = default;
    // Stops the running count, leaving the last value shown.
    void TryStop();
    void SetNumber(float value);
    virtual void UpdateLabel(float value) = 0;

private:
    engine::Routine Count(float from, float to, float duration, const engine::Curve* curve,
                          std::function<void()> onCompleted, std::uint32_t run);

    engine::RoutineHandle _count;
    // Bumped by every stop and start, so a count knows it was replaced while it showed its first value.
    std::uint32_t _run = 0;
};

}  // namespace Hatchvale
