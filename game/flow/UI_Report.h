#pragma once
// The screen shown at the end of a level. It appears when the report begins, plays its sound, and
// its continue button sends the player on to the next level.
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Audio;
class ReportState;
class UI_Button;
class UI_UnlocksHolder;

class UI_Report : public engine::Component {
public:
    // Authored. `visuals` is the part that is shown and hidden: a child of this object, so that
    // hiding it leaves the report listening. `audio` is the template of the report's sound.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetButton(UI_Button* button) { _button = button; }
    void SetAudio(Audio* audio) { _audio = audio; }
    // The grid of every dragon kind, built once; each showing animates this level's unlocks.
    void SetHolder(UI_UnlocksHolder* holder) { _holder = holder; }
    UI_UnlocksHolder* Holder() const { return _holder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Continue();
    void Hide();
    void ShowVisuals(bool show);

    engine::SceneObject* _visuals = nullptr;
    UI_Button* _button = nullptr;
    Audio* _audio = nullptr;
    UI_UnlocksHolder* _holder = nullptr;
    ReportState* _state = nullptr;
};

}  // namespace Hatchvale
