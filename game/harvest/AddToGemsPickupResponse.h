#pragma once
// Pays a number of gems.
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"
#include "game/harvest/PickupResponse.h"

namespace Hatchvale {

class AddToGemsPickupResponse : public PickupResponse {
public:
    void Pickup() override { Wallet::Get<Gems>().Add(_amount); }

    // Authored.
    void SetAmount(int amount) { _amount = amount; }

private:
    int _amount = 0;
};

}  // namespace Hatchvale
