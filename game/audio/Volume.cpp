/*
 * Holds the mute setting in memory for the run and mirrors it in the store. Both Muted overloads
 * go through Load, which reads the store on first use and then checks that a live SaveManager is
 * followed, whose wipes trigger WriteBack.
 */
#include "game/audio/Volume.h"

#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale {

namespace {
constexpr const char* KEY = "Volume_Muted";
}  // namespace

bool Volume::Muted() {
    Load();
    return _state->muted;
}

void Volume::Muted(bool muted) {
    // Loading first marks the state as loaded, which WriteBack requires before it saves.
    Load();
    _state->muted = muted;
    Persistence().Save(muted);
    OnUpdated.Raise(muted);
}

void Volume::Restart() { _state.Forget(); }

void Volume::Load() {
    State& state = *_state;
    if (!state.loaded) {
        state.muted = Persistence().Load();
        state.loaded = true;
        // Every playing sound listens for the mute, and pooled sounds come and go all the time.
        OnUpdated.Reserve(512);
    }
    FollowWipes();
}

void Volume::FollowWipes() {
    State& state = *_state;
    // Once the followed SaveManager is gone, the next use looks for another; the flag limits the
    // warning to one until it is found.
    if (state.wipes.saveManager.Alive()) return;
    SaveManager* saves = MonoServices::Get<SaveManager>();
    if (!saves) {
        if (!state.reportedNoSaveManager)
            Debugger::Logger<WarningLogger>().Log(
                "Volume :: No SaveManager to follow; the mute setting will not survive the end of a level. Must Fix.");
        state.reportedNoSaveManager = true;
        return;
    }
    if (state.wipes.token == engine::SignalToken{}) state.wipes.token = engine::SignalToken::Next();
    saves->OnDeleted.Subscribe(state.wipes.token, [] { WriteBack(); });
    state.wipes.saveManager = saves;
    state.reportedNoSaveManager = false;
}

void Volume::WriteBack() {
    // Saves without raising OnUpdated, as the value itself has not changed.
    if (const State* state = _state.Find(); state && state->loaded) Persistence().Save(state->muted);
}

PreferencesBoolPersistence& Volume::Persistence() {
    static PreferencesBoolPersistence persistence(KEY, false);
    return persistence;
}

}  // namespace Hatchvale
