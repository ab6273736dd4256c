#pragma once
// Button sounds: a response next to a UI_Button plays a copy of its Audio when the button is
// pressed down, or when a press on it completes.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;
class UI_Button;

class UI_ButtonVolumeResponse : public engine::Component {
public:
    // Authored: the Audio template to play.
    void SetAudio(Audio* audioTemplate) { _audio = audioTemplate; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The button's signal this response plays on.
    virtual engine::Signal<>& Event(UI_Button& button) const = 0;

private:
    void PlaySound();

    Audio* _audio = nullptr;
    UI_Button* _button = nullptr;  // the one on this scene object
};

// Plays when the pointer goes down on the button.
class UI_ButtonDownVolumeResponse : public UI_ButtonVolumeResponse {
protected:
    engine::Signal<>& Event(UI_Button& button) const override;
};

// Plays when a press on the button completes.
class UI_ButtonUpVolumeResponse : public UI_ButtonVolumeResponse {
protected:
    engine::Signal<>& Event(UI_Button& button) const override;
};

}  // namespace Hatchvale
