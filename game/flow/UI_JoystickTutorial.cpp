#include "game/flow/UI_JoystickTutorial.h"

#include "engine/scene/SceneObject.h"
#include "game/flow/UI_Title.h"
#include "game/map/LandLockedState.h"
#include "game/player/Device.h"

namespace Hatchvale {

void UI_JoystickTutorial::Awake() {
    _done = _persistence.Load();
    if (_done) Hide();
    _onDeleted.Listen([this] {
        if (_done) _persistence.Save(true);
    });
}

void UI_JoystickTutorial::OnEnable() { LandLockedState::OnBought.Subscribe(this, &UI_JoystickTutorial::Learned); }

void UI_JoystickTutorial::OnDisable() { LandLockedState::OnBought.Unsubscribe(this, &UI_JoystickTutorial::Learned); }

void UI_JoystickTutorial::OnDestroy() { _onDeleted.Stop(); }

void UI_JoystickTutorial::Learned() {
    Hide();
    if (_done) return;
    _done = true;
    _persistence.Save(true);
}

void UI_JoystickTutorial::Hide() {
    if (_visuals) _visuals->SetActive(false);
}

void UI_JoystickTutorial::Update() {
    // The touch that takes the title away is not the player's first step.
    if (const UI_Title* title = UI_Title::Current(); title && title->Showing()) return;
    if (Device::Pointer().Tapped()) Hide();
}

}  // namespace Hatchvale
