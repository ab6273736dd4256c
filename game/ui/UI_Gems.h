/*
 * Binds the inherited currency label to the wallet's Gems, which is all it adds.
 */
#pragma once
// The gem counter.
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"
#include "game/ui/UI_CurrencyLabel.h"

namespace Hatchvale {

class UI_Gems : public UI_CurrencyLabel {
protected:
    ICurrency& Currency() const override { return Wallet::Get<Gems>(); }
};

}  // namespace Hatchvale
