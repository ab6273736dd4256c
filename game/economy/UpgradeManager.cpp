/*
 * Passes a save wipe on to each listed upgrade while the component is enabled, skipping null
 * entries.
 */
#include "game/economy/UpgradeManager.h"

#include "game/economy/Upgrade.h"

namespace Hatchvale {

void UpgradeManager::OnEnable() {
    _onDeleted.Listen([this] { Reset(); });
}

void UpgradeManager::Reset() {
    for (Upgrade* upgrade : _upgrades)
        if (upgrade) upgrade->Reset();
}

}  // namespace Hatchvale
