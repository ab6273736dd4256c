#pragma once
// The global mute. It is read from the store once, at first use, and written at every change.
// The store is wiped at the end of every level; the mute is the player's own choice, not level
// progress, so it writes itself back right after each wipe instead of being forgotten at the next
// start.
#include "engine/core/RunLocal.h"
#include "engine/core/Signal.h"
#include "game/persistence/WipeFollower.h"

namespace Hatchvale {

class PreferencesBoolPersistence;

class Volume {
public:
    Volume() = delete;

    static bool Muted();
    // Stores the value under "Volume_Muted" (1 or 0), then raises OnUpdated with it.
    static void Muted(bool muted);

    // Raised with the new value after every set.
    static inline engine::Signal<bool> OnUpdated;

    // Forgets the value read and leaves the wipe, as a run's end does: the next use reads the
    // store again, as a new start would.
    static void Restart();

private:
    static void Load();
    // Joins the SaveManager's wipe, once per SaveManager.
    static void FollowWipes();
    static void WriteBack();
    static PreferencesBoolPersistence& Persistence();

    // What the run has read and whom it follows.
    struct State {
        bool muted = false;
        bool loaded = false;
        bool reportedNoSaveManager = false;
        WipeFollower wipes;
    };
    static inline engine::RunLocal<State> _state;
};

}  // namespace Hatchvale
