#include "game/core/WaitTime.h"

#include <utility>

namespace Hatchvale {

void WaitTime::Begin(float wait, std::function<void()> onCompleted) {
    if (wait <= 0) {
        if (onCompleted) onCompleted();
        return;
    }
    Stop();
    _pending = StartRoutine(Run(wait, std::move(onCompleted)));
}

void WaitTime::Stop() {
    if (!_pending) return;
    // Safe from inside the pending callback: the scheduler ends a running routine at its end.
    StopRoutine(_pending);
    _pending = {};
}

engine::Routine WaitTime::Run(float wait, std::function<void()> onCompleted) {
    co_await engine::Wait::Seconds(wait);
    if (onCompleted) onCompleted();
}

}  // namespace Hatchvale
