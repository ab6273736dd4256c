/*
 * Ties a sound to one signal of the button on the same object. Awake finds the button, and
 * enabling and disabling add and remove PlaySound on whichever signal Event returns, so the
 * subclasses differ only in that choice.
 */
#include "game/ui/UI_ButtonVolumeResponse.h"

#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/core/Debugger.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_ButtonVolumeResponse::Awake() {
    _button = GetComponent<UI_Button>();
    if (!_button)
        Debugger::Logger<WarningLogger>().Log(
            "UI_ButtonVolumeResponse :: " + Object().Name() + " has no UI_Button on its object. Must Fix.", &Object());
}

void UI_ButtonVolumeResponse::OnEnable() {
    // Event has to return the same signal here and in OnDisable, or the subscription would stay
    // behind.
    if (_button) Event(*_button).Subscribe(this, &UI_ButtonVolumeResponse::PlaySound);
}

void UI_ButtonVolumeResponse::OnDisable() {
    if (_button) Event(*_button).Unsubscribe(this, &UI_ButtonVolumeResponse::PlaySound);
}

void UI_ButtonVolumeResponse::PlaySound() {
    if (!_audio) {
        Debugger::Logger<WarningLogger>().Log(
            "UI_ButtonVolumeResponse :: " + Object().Name() + " has no Audio to play. Must Fix.", &Object());
        return;
    }
    // The copy is what plays, not the template, and a null copy just means no sound.
    if (Audio* copy = _audio->Get<Audio>(PoolCopy::Active)) copy->Play();
}

engine::Signal<>& UI_ButtonDownVolumeResponse::Event(UI_Button& button) const { return button.OnDown; }
engine::Signal<>& UI_ButtonUpVolumeResponse::Event(UI_Button& button) const { return button.OnUp; }

}  // namespace Hatchvale
