/*
 * Runs one floating gain label from its showing to its return to the pool. Set starts a percentage
 * animation, and while the label is enabled the animation's updates go to the position setter,
 * which moves it along the path. Two ends lead to Finish: the animation's own callback and the
 * timer in Update.
 */
#include "game/ui/UI_ResourceGain.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_IntLabel.h"

namespace Hatchvale {

namespace {
using PercentageSet = void (PercentageBasedTransformPositionSetter::*)(float);
constexpr PercentageSet SET_PERCENTAGE = &PercentageBasedTransformPositionSetter::Set;
}  // namespace

void UI_ResourceGain::OnEnable() {
    // Counted from each showing: a copy taken again from the pool starts a fresh drift.
    _timer = 0;
    if (_percentage && _setter) _percentage->OnPercentageUpdated.Subscribe(_setter, SET_PERCENTAGE);
}

void UI_ResourceGain::OnDisable() {
    if (!_percentage) return;
    _percentage->Stop();
    if (_setter) _percentage->OnPercentageUpdated.Unsubscribe(_setter, SET_PERCENTAGE);
}

void UI_ResourceGain::Reset() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->OffsetMin({0, 0});
    rect->OffsetMax({0, 0});
}

void UI_ResourceGain::Set(int gain, bool right, Vector3FromTo* fromTo) {
    if (!_percentage || !_setter || !_durationCurve || !_label || !fromTo) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_ResourceGain :: " + Object().Name() + " needs its label, animation, setter, curve and path. Must Fix.",
            &Object());
        return;
    }
    _percentage->Initialize(_durationCurve, [this] { Finish(); });
    _fromTo = fromTo;
    _setter->Initialize(_fromTo);
    _gain = gain;
    // Taking the absolute value first makes the side independent of what an earlier call left in
    // the path: a To.x of -40 gives 40 for right and -40 for left.
    _fromTo->To.x = right ? std::abs(_fromTo->To.x) : -std::abs(_fromTo->To.x);
    _label->Set(_gain, 0);
    _percentage->Animate();
}

void UI_ResourceGain::Add(int gain) {
    // Neither the drift nor the timer starts again: a label showing 5 that gets 3 more shows 8 for
    // the rest of its time.
    _gain += gain;
    if (_label) _label->Set(_gain, 0);
}

void UI_ResourceGain::Update() {
    if (!_durationCurve) return;
    _timer += engine::Time::DeltaTime();
    if (_timer >= _durationCurve->Duration) Finish();
}

void UI_ResourceGain::Finish() {
    _timer = 0;
    Return(PoolCopy::Hidden, PoolParent::Detach);
}

}  // namespace Hatchvale
