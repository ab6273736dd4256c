/*
 * Opens the panel with a building's cards on the upgrades events and closes it on them or on the
 * close button, listening only while enabled, so OnDisable must undo each subscription OnEnable
 * makes.
 */
#include "game/ui/UI_Upgrades.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/Upgrades.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_UpgradesHolder.h"

namespace Hatchvale {

void UI_Upgrades::OnEnable() {
    Upgrades::OnOpened.Subscribe(this, &UI_Upgrades::Open);
    Upgrades::OnClosed.Subscribe(this, &UI_Upgrades::Close);
    if (_close) _close->OnPressed.Subscribe(this, &UI_Upgrades::Close);
}

void UI_Upgrades::OnDisable() {
    Upgrades::OnOpened.Unsubscribe(this, &UI_Upgrades::Open);
    Upgrades::OnClosed.Unsubscribe(this, &UI_Upgrades::Close);
    if (_close) _close->OnPressed.Unsubscribe(this, &UI_Upgrades::Close);
}

void UI_Upgrades::Open(Upgrades& building) {
    if (_visuals) _visuals->SetActive(true);
    if (_holder) _holder->Add(building.Content());
}

// A second close, say the button and then walking out, finds no cards left and hides what is
// already hidden.
void UI_Upgrades::Close() {
    if (_holder) _holder->Clear();
    if (_visuals) _visuals->SetActive(false);
}

bool UI_Upgrades::IsOpen() const { return _visuals && _visuals->ActiveSelf(); }

}  // namespace Hatchvale
