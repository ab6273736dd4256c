/*
 * Drives the cover's colour by feeding percentage updates from one animation into one colour
 * setter. Set-up links the two by subscription, and each fade then picks a colour pair and starts
 * the animation. The instant cover bypasses the animation and writes the setter directly.
 */
#include "game/flow/UI_Fader.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedImageColorSetter.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

void UI_Fader::Initialization() {
    if (!Ready()) return;
    _percentage->OnPercentageUpdated.Subscribe(_setter, &PercentageBasedImageColorSetter::Set);
    _subscribed = true;
}

void UI_Fader::OnDestroy() {
    // The flag stays false when set-up found a part missing, so the null pointers are not touched
    // here.
    if (!_subscribed) return;
    _percentage->OnPercentageUpdated.Unsubscribe(_setter, &PercentageBasedImageColorSetter::Set);
    _subscribed = false;
}

bool UI_Fader::Ready() const {
    if (_percentage && _setter) return true;
    Debugger::Logger<WarningLogger>().Log("UI_Fader Is Missing Its Animation Or Setter. Must Fix.", &Object());
    return false;
}

void UI_Fader::FadeInInstantly() {
    if (!Ready()) return;
    _setter->Initialize(_fadeIn);
    _setter->Set(1);
}

void UI_Fader::FadeIn(std::function<void()> onCompleted) { Fade(_fadeIn, std::move(onCompleted)); }

void UI_Fader::FadeOut(std::function<void()> onCompleted) { Fade(_fadeOut, std::move(onCompleted)); }

void UI_Fader::Fade(const ColorFromTo* colors, std::function<void()> onCompleted) {
    if (!Ready() || !_durationCurve) {
        // The flow waits on the fade to go on with the game: a fade that cannot play must not
        // leave it waiting for ever.
        if (!_durationCurve)
            Debugger::Logger<WarningLogger>().Log("UI_Fader Has No Duration Curve. Must Fix.", &Object());
        // Runs before Fade returns, so a caller must be ready for its callback at once.
        if (onCompleted) onCompleted();
        return;
    }
    _percentage->Initialize(_durationCurve, std::move(onCompleted));
    // Both fades share this setter, so the pair goes in before Animate starts sending percentages
    // through it.
    _setter->Initialize(colors);
    _percentage->Animate();
}

}  // namespace Hatchvale
