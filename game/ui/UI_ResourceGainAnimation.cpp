/*
 * Pops an entry's scale through a percentage animation. Awake gives the animation its curve and
 * the setter its range, and enabling links the animation's updates to the setter until disabling
 * unlinks them. Animate then only has to start the run.
 */
#include "game/ui/UI_ResourceGainAnimation.h"

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
using PercentageSet = void (PercentageBasedTransformScaleSetter::*)(float);
constexpr PercentageSet SET_PERCENTAGE = &PercentageBasedTransformScaleSetter::Set;
}  // namespace

void UI_ResourceGainAnimation::Awake() {
    if (!_percentage || !_setter) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_ResourceGainAnimation :: " + Object().Name() + " needs its animation and scale setter. Must Fix.",
            &Object());
        return;
    }
    _percentage->Initialize(_durationCurve, nullptr);
    _setter->Initialize(_fromTo);
}

void UI_ResourceGainAnimation::OnEnable() {
    if (!_percentage || !_setter) return;
    _setter->Set1();
    _percentage->OnPercentageUpdated.Subscribe(_setter, SET_PERCENTAGE);
}

void UI_ResourceGainAnimation::OnDisable() {
    if (!_percentage || !_setter) return;
    _percentage->OnPercentageUpdated.Unsubscribe(_setter, SET_PERCENTAGE);
}

void UI_ResourceGainAnimation::Animate() {
    // An object hidden by its own flag or through a parent starts nothing. There is no check for a
    // run already playing, so each landing on a shown entry calls the animation again.
    if (!_percentage || !Object().ActiveSelf() || !Object().ActiveInHierarchy()) return;
    _percentage->Animate();
}

}  // namespace Hatchvale
