#include "game/ui/UI_ScalePulse.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
using PercentageSet = void (PercentageBasedTransformScaleSetter::*)(float);
constexpr PercentageSet SET_PERCENTAGE = &PercentageBasedTransformScaleSetter::Set;
}  // namespace

void UI_ScalePulse::Awake() {
    if (!_percentage || !_setter) {
        Debugger::Logger<WarningLogger>().Log(std::string(_className) + " :: " + Object().Name() +
                                                  " needs a percentage animation and a scale setter. Must Fix.",
                                              &Object());
        return;
    }
    _percentage->Initialize(_durationCurve, nullptr);
    _setter->Initialize(_fromTo);
}

void UI_ScalePulse::OnEnable() {
    if (!_percentage || !_setter) return;
    // An element taken back from its pool, or shown again, may have been put away mid-pulse.
    _setter->Set1();
    _percentage->OnPercentageUpdated.Subscribe(_setter, SET_PERCENTAGE);
    _subscribed = true;
}

void UI_ScalePulse::OnDisable() {
    if (!_subscribed) return;
    // The run dies with the deactivation, but the animation would still count it as playing: a
    // pulse that keeps playing would refuse every later one.
    _percentage->Stop();
    _percentage->OnPercentageUpdated.Unsubscribe(_setter, SET_PERCENTAGE);
    _subscribed = false;
}

void UI_ScalePulse::Animate() {
    if (!_percentage || !Object().ActiveSelf() || !Object().ActiveInHierarchy()) return;
    if (_whilePlaying == WhilePlaying::KeepPlaying && _percentage->Playing()) return;
    _percentage->Animate();
}

}  // namespace Hatchvale
