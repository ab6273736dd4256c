/*
 * Points the inherited currency label at the wallet's Keys and adds nothing else.
 */
#pragma once
// The key counter.
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/ui/UI_CurrencyLabel.h"

namespace Hatchvale {

class UI_Keys : public UI_CurrencyLabel {
protected:
    ICurrency& Currency() const override { return Wallet::Get<Keys>(); }
};

}  // namespace Hatchvale
