#pragma once
// The switchable vibration facade: a vibrator of the asked strength while vibration is on, one
// that does nothing while it is off, so callers never test the setting. The setting is read from
// "HapticsEnabled" once, at first use (absent means on), and written at every change. It is the
// player's own choice, not level progress, so it writes itself back after every end-of-level wipe
// instead of being forgotten at the next start.
#include <type_traits>

#include "engine/core/RunLocal.h"
#include "game/audio/IVibrator.h"
#include "game/audio/Vibrators.h"
#include "game/core/TypeCache.h"
#include "game/persistence/WipeFollower.h"

namespace Hatchvale {

class PreferencesBoolPersistence;

class Haptics {
public:
    static constexpr const char* KEY = "HapticsEnabled";

    Haptics() = delete;

    static bool Enabled();
    // Stores the value (1 or 0) at once; no signal.
    static void Enabled(bool enabled);

    template <class T>
    static IVibrator& Vibrator() {
        static_assert(std::is_base_of_v<IVibrator, T>, "a vibrator");
        if (!Enabled()) return Cache().Get<NullVibrator>();
        return Cache().Get<T>();
    }

    // Forgets the value read and leaves the wipe, as a run's end does: the next use reads the
    // store again, as a new start would.
    static void Restart();

private:
    static void Load();
    static void FollowWipes();
    static PreferencesBoolPersistence& Persistence();
    static DictionaryTypeCacheWithFactory<IVibrator>& Cache();

    // What the run has read and whom it follows.
    struct State {
        bool enabled = true;
        bool loaded = false;
        WipeFollower wipes;
    };
    static inline engine::RunLocal<State> _state;
};

}  // namespace Hatchvale
