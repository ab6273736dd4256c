/*
 * Caches the vibration setting in statics; each read or write passes through Load, which fetches
 * the stored value once and makes sure the current SaveManager's wipe is followed.
 */
#include "game/audio/Haptics.h"

#include "game/core/MonoServices.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale {

bool Haptics::Enabled() {
    Load();
    return _enabled;
}

void Haptics::Enabled(bool enabled) {
    // Marks the value as loaded; the wipe callback writes it back only then.
    Load();
    _enabled = enabled;
    Persistence().Save(enabled);
}

void Haptics::Restart() {
    // Needs the reference, so it comes before Reset.
    if (SaveManager* saves = _saveManager.Get()) saves->OnDeleted.Unsubscribe(_wipeToken);
    _saveManager.Reset();
    _loaded = false;
    _enabled = true;
}

void Haptics::Load() {
    if (!_loaded) {
        _enabled = true;
        _enabled = Persistence().Load();
        _loaded = true;
    }
    FollowWipes();
}

void Haptics::FollowWipes() {
    // A dead reference means the manager is gone, so the next use joins its successor under the
    // same token.
    if (_saveManager.Alive()) return;
    SaveManager* saves = MonoServices::Get<SaveManager>();
    if (!saves) return;
    if (_wipeToken == engine::SignalToken{}) _wipeToken = engine::SignalToken::Next();
    saves->OnDeleted.Subscribe(_wipeToken, [] {
        if (_loaded) Persistence().Save(_enabled);
    });
    _saveManager = saves;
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
