/*
 * Holds two flags in memory and mirrors them to the save. Initialize comes first, as Load and Save
 * do nothing without it; each successful change saves at once.
 */
#include "game/dragons/Skin.h"

#include "game/core/Debugger.h"
#include "game/economy/Gems.h"
#include "game/economy/Wallet.h"

namespace Hatchvale {

void Skin::Initialize() {
    _unlockedPersistence.emplace(UNLOCKED_PREFIX + _name, false);
    _equipedPersistence.emplace(EQUIPED_PREFIX + _name, false);
    Load();
    // Drops an earlier subscription, so a repeated Initialize does not listen twice.
    _onDeleted.Stop();
    _onDeleted.Listen([this] { Save(); });
}

void Skin::Load() {
    if (!_unlockedPersistence) return;
    _unlocked = _unlockedPersistence->Load();
    _equiped = _equipedPersistence->Load();
}

void Skin::Save() {
    if (!_unlockedPersistence) return;
    _unlockedPersistence->Save(_unlocked);
    _equipedPersistence->Save(_equiped);
}

bool Skin::Unlockable() const { return Wallet::Get<Gems>().Amount() >= _cost && !_unlocked; }

void Skin::Unlock() {
    // The gems must still be in the wallet here: at a cost of 50 with 60 owned, paying first
    // leaves 10 and the unlock is refused.
    if (!Unlockable()) {
        Debugger::Logger<DebugLogger>().Log("You tried to unlock skin, You shouldn't be able to. Exiting. Must fix.");
        return;
    }
    _unlocked = true;
    Save();
}

void Skin::Equip() {
    if (!_unlocked || _equiped) {
        Debugger::Logger<DebugLogger>().Log("You tried to equip skin, You shouldn't be able to. Exiting. Must fix.");
        return;
    }
    _equiped = true;
    Save();
}

void Skin::TakeOff() {
    if (!_equiped) return;
    _equiped = false;
    Save();
}

}  // namespace Hatchvale
