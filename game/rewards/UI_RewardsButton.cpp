/*
 * Polls the wallet, the board and the reward screen in Update and matches the visuals to the
 * answer, while a press goes straight to the screen.
 */
#include "game/rewards/UI_RewardsButton.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_Rewards.h"
#include "game/ui/UI_Button.h"

namespace Hatchvale {

void UI_RewardsButton::OnEnable() {
    if (_button) _button->OnPressed.Subscribe(this, &UI_RewardsButton::Open);
    Update();
}

void UI_RewardsButton::OnDisable() {
    if (_button) _button->OnPressed.Unsubscribe(this, &UI_RewardsButton::Open);
}

bool UI_RewardsButton::Offers() const {
    // Tested first, so an open screen hides the button even with keys left in the wallet.
    if (_screen && _screen->IsOpen()) return false;
    if (Wallet::Get<Keys>().Amount() > 0) return true;
    return _rewards && _rewards->Dealt() && _rewards->Untouched();
}

void UI_RewardsButton::Update() {
    const bool show = Offers();
    if (_visuals && _visuals->ActiveSelf() != show) _visuals->SetActive(show);
}

void UI_RewardsButton::Open() {
    if (_screen) _screen->Open();
}

}  // namespace Hatchvale
