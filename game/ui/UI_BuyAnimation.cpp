#include "game/ui/UI_BuyAnimation.h"

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_BuyAnimation::Awake() {
    if (!_percentage || !_setter) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_BuyAnimation :: " + Object().Name() + " needs a percentage animation and a scale setter. Must Fix.",
            &Object());
        return;
    }
    _percentage->Initialize(_durationCurve, nullptr);
    _setter->Initialize(_fromTo);
}

void UI_BuyAnimation::OnEnable() {
    if (!_percentage || !_setter) return;
    // A tag taken back from its pool may have been put away mid-pulse.
    _setter->Set1();
    _percentage->OnPercentageUpdated.Subscribe(_setter, &PercentageBasedTransformScaleSetter::Set);
    _subscribed = true;
}

void UI_BuyAnimation::OnDisable() {
    if (!_subscribed) return;
    // The run dies with the deactivation, but the animation would still count it as playing and
    // refuse every later pulse.
    _percentage->Stop();
    _percentage->OnPercentageUpdated.Unsubscribe(_setter, &PercentageBasedTransformScaleSetter::Set);
    _subscribed = false;
}

void UI_BuyAnimation::Animate() {
    if (!_percentage || _percentage->Playing()) return;
    if (!Object().ActiveSelf() || !Object().ActiveInHierarchy()) return;
    _percentage->Animate();
}

}  // namespace Hatchvale
