/*
 * Holds the on/off haptics preference, read from persistence on first use and written back at each
 * change. Both accessors go through Load, which also subscribes to the save manager so that the
 * preference is saved again after a deletion.
 */
#include "game/audio/Haptics.h"

#include "game/core/MonoServices.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale {

bool Haptics::Enabled() {
    Load();
    return _state->enabled;
}

void Haptics::Enabled(bool enabled) {
    // Loading first sets the loaded flag, without which the deletion handler would skip this
    // value.
    Load();
    _state->enabled = enabled;
    Persistence().Save(enabled);
}

void Haptics::Restart() { _state.Forget(); }

void Haptics::Load() {
    State& state = *_state;
    if (!state.loaded) {
        state.enabled = Persistence().Load();
        state.loaded = true;
    }
    FollowWipes();
}

void Haptics::FollowWipes() {
    State& state = *_state;
    // One subscription per living manager; once it is gone, the next access subscribes to its
    // successor with the same token.
    if (state.wipes.saveManager.Alive()) return;
    SaveManager* saves = MonoServices::Get<SaveManager>();
    if (!saves) return;
    if (state.wipes.token == engine::SignalToken{}) state.wipes.token = engine::SignalToken::Next();
    saves->OnDeleted.Subscribe(state.wipes.token, [] {
        if (const State* now = _state.Find(); now && now->loaded) Persistence().Save(now->enabled);
    });
    state.wipes.saveManager = saves;
}

PreferencesBoolPersistence& Haptics::Persistence() {
    static PreferencesBoolPersistence persistence(KEY, true);
    return persistence;
}

DictionaryTypeCacheWithFactory<IVibrator>& Haptics::Cache() {
    static DictionaryTypeCacheWithFactory<IVibrator> cache;
    return cache;
}

}  // namespace Hatchvale
