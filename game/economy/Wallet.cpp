/*
 * Runs over the currencies requested so far; one not yet requested is left out.
 */
#include "game/economy/Wallet.h"

namespace Hatchvale {

void Wallet::Save() {
    for (ICurrency* currency : Cache().List) currency->Save();
}

void Wallet::Load() {
    for (ICurrency* currency : Cache().List) currency->Load();
}

void Wallet::Restart() { _cache.Forget(); }

}  // namespace Hatchvale
