/*
 * Initialize connects Set to the percentage animation's signal, Animate and Stop pass straight
 * through to that animation, and each value it publishes is fanned out to the setters. Without an
 * animation those three requests only log a warning.
 */
#include "game/animation/PercentageBasedAnimation.h"

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageSetter.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void PercentageBasedAnimation::Initialize(const DurationCurve* settings, std::function<void()> onCompleted) {
    if (!HasAnimation()) return;
    // Unsubscribing first keeps a repeated Initialize from making Set run twice for each value.
    _percentageAnimation->OnPercentageUpdated.Unsubscribe(this, &PercentageBasedAnimation::Set);
    _percentageAnimation->OnPercentageUpdated.Subscribe(this, &PercentageBasedAnimation::Set);
    _percentageAnimation->Initialize(settings, std::move(onCompleted));
}

void PercentageBasedAnimation::Animate() {
    if (HasAnimation()) _percentageAnimation->Animate();
}

void PercentageBasedAnimation::Stop() {
    if (HasAnimation()) _percentageAnimation->Stop();
}

void PercentageBasedAnimation::Set(float percentage) {
    // Null entries are skipped, so one unset slot does not stop the setters after it.
    for (PercentageSetter* setter : _setters)
        if (setter) setter->Set(percentage);
}

bool PercentageBasedAnimation::HasAnimation() const {
    if (_percentageAnimation) return true;
    Debugger::Logger<WarningLogger>().Log(
        "PercentageBasedAnimation :: " + Object().Name() + " has no animation. Must Fix.", &Object());
    return false;
}

}  // namespace Hatchvale
