#include "game/economy/Wallet.h"

namespace Hatchvale {

void Wallet::Save() {
    for (ICurrency* currency : Cache().List) currency->Save();
}

void Wallet::Load() {
    for (ICurrency* currency : Cache().List) currency->Load();
}

void Wallet::Restart() {
    delete _cache;
    _cache = nullptr;
}

Wallet::TypeCache& Wallet::Cache() {
    // Made on first use and never destroyed at exit: the currencies hold weak handles into the
    // scene's object registry, which may already be gone during static destruction.
    if (!_cache) _cache = new TypeCache();
    return *_cache;
}

}  // namespace Hatchvale
