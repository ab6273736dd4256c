#pragma once
// Pays a number of keys (the wallet caps them).
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/harvest/PickupResponse.h"

namespace Hatchvale {

class AddToKeysPickupResponse : public PickupResponse {
public:
    void Pickup() override { Wallet::Get<Keys>().Add(_amount); }

    // Authored.
    void SetAmount(int amount) { _amount = amount; }

private:
    int _amount = 0;
};

}  // namespace Hatchvale
