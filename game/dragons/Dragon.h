#pragma once
// The record of one dragon kind: how many have been raised, whether the kind was ever unlocked
// and whether it was unlocked during this level. It is saved as JSON under
// "Dragon-" + name + "_Data" on every change; nothing is written until the first one.
#include "engine/core/Signal.h"
#include "game/dragons/DragonData.h"
#include "game/dragons/DragonType.h"
#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesStringPersistence.h"

namespace Hatchvale {

class Dragon {
public:
    static constexpr const char* NO_RECORD = "No";

    // Loads the kind's record and listens to the save wipe. A stored record that cannot be read
    // is reported and replaced by a fresh one (the stored text stays until the next change).
    explicit Dragon(const DragonType* type);
    Dragon(const Dragon&) = delete;
    Dragon& operator=(const Dragon&) = delete;

    const DragonType* Type;

    // Raised with the new count on every write of Count.
    engine::Signal<int> OnCountUpdated;
    // Raised on every Unlock, before the flags change: a listener tells the first unlock of a
    // kind by Unlocked() still being false.
    engine::Signal<Dragon&> OnNewlyUnlocked;

    bool UnlockedThisLevel() const { return _unlockedThisLevel; }
    bool Unlocked() const { return _unlocked; }
    bool IsUnlocked() const { return _unlocked; }
    int Count() const { return _count; }
    // Clamped into 0 ... int max, signalled, saved.
    void Count(int count);

    // One more dragon of this kind has been paid for: the store counts it at once, so a quit before
    // its reveal keeps it, while Count() and the signals wait for Unlock().
    void Reserve();
    // One more dragon of this kind has been raised (taking up a reserved one, if any).
    void Unlock();
    // Count back to 0; runs when the whole save is deleted. The flags stay and are written back.
    void Reset();
    // Clears the flag of this level, as the level report does.
    void ResetUnlocked();

private:
    void Load();
    void Save();

    PreferencesStringPersistence _persistence;
    DragonData _data;
    int _count = 0;
    // Paid for and saved, not yet revealed.
    int _reserved = 0;
    bool _unlocked = false;
    bool _unlockedThisLevel = false;
    SaveWipeListener _onDeleted;
};

}  // namespace Hatchvale
