/*
 * Keeps the count and flags of one kind in memory and writes them through to the preferences store
 * on each change. Reserved dragons are added only to what is saved, so the stored count can run
 * ahead of Count() until Unlock() catches up.
 */
#include "game/dragons/Dragon.h"

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/Debugger.h"

namespace Hatchvale {

Dragon::Dragon(const DragonType* type) : Type(type), _persistence("Dragon-" + type->Name() + "_Data", NO_RECORD) {
    _onDeleted.Listen([this] { Reset(); });
    Load();
}

void Dragon::Load() {
    const std::string stored = _persistence.Load();
    if (stored == NO_RECORD) return;
    std::string error;
    std::optional<DragonData> data = DragonData::FromJson(stored, &error);
    if (!data) {
        Debugger::Logger<WarningLogger>().Log("Dragon :: the saved record \"Dragon-" + Type->Name() + "_Data\" (" +
                                              stored + ") cannot be read: " + error +
                                              "; starting the kind from a fresh record. Should Fix.");
        return;
    }
    _data = *data;
    _unlocked = _data.Unlocked;
    _unlockedThisLevel = _data.UnlockedThisLevel;
    // Comes after the flags because Count() also saves: with the flags still false, a stored true
    // would be overwritten.
    Count(_data.Count);
}

void Dragon::Save() {
    constexpr int MAX = std::numeric_limits<int>::max();
    // Compares before adding, so the sum cannot overflow. With a count of 2 and 1 reserved, 3 is
    // stored; Unlock() then lowers the reserve to 0 and raises the count to 3, which stores 3
    // again.
    _data.Count = _count > MAX - _reserved ? MAX : _count + _reserved;
    _data.Unlocked = _unlocked || _reserved > 0;
    // A reservation for a kind that is still locked is stored as an unlock of this level, although
    // UnlockedThisLevel() stays false until the reveal.
    _data.UnlockedThisLevel = _unlockedThisLevel || (_reserved > 0 && !_unlocked);
    _persistence.Save(_data.ToJson());
}

void Dragon::Count(int count) {
    _count = count < 0 ? 0 : count;
    OnCountUpdated.Raise(_count);
    Save();
}

void Dragon::Reserve() {
    ++_reserved;
    Save();
}

void Dragon::Unlock() {
    if (_reserved > 0) --_reserved;
    OnNewlyUnlocked.Raise(*this);
    if (!_unlocked) {
        _unlockedThisLevel = true;
        _unlocked = true;
        Save();
    }
    Count(_count == std::numeric_limits<int>::max() ? _count : _count + 1);
}

void Dragon::Reset() {
    // Cleared before Count(0), whose save would otherwise write the reserved dragons back as the
    // count.
    _reserved = 0;
    Count(0);
    Save();
}

void Dragon::ResetUnlocked() {
    _unlockedThisLevel = false;
    Save();
}

}  // namespace Hatchvale
