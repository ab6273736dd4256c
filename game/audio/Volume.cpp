/*
 * Keeps the mute in statics. Each get and set goes through Load, which reads the store once and
 * then, through FollowWipes, subscribes WriteBack to the current SaveManager, so the stored value
 * is put back after a wipe.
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
    return _muted;
}

void Volume::Muted(bool muted) {
    Load();
    _muted = muted;
    // Saved before the raise, and raised even when the value is unchanged; a listener that asks
    // Muted() already gets the new value.
    Persistence().Save(muted);
    OnUpdated.Raise(muted);
}

void Volume::Restart() {
    if (SaveManager* saves = _saveManager.Get()) saves->OnDeleted.Unsubscribe(_wipeToken);
    _saveManager.Reset();
    _loaded = false;
    _muted = false;
    _reportedNoSaveManager = false;
}

void Volume::Load() {
    if (!_loaded) {
        _muted = Persistence().Load();
        _loaded = true;
        // Every playing sound listens for the mute, and pooled sounds come and go all the time.
        OnUpdated.Reserve(512);
    }
    FollowWipes();
}

void Volume::FollowWipes() {
    if (_saveManager.Alive()) return;
    SaveManager* saves = MonoServices::Get<SaveManager>();
    if (!saves) {
        // Load runs at each use, so the flag keeps this to one warning until a manager is found or
        // Restart clears it.
        if (!_reportedNoSaveManager)
            Debugger::Logger<WarningLogger>().Log(
                "Volume :: No SaveManager to follow; the mute setting will not survive the end of a level. Must Fix.");
        _reportedNoSaveManager = true;
        return;
    }
    // Drawn once and kept, so Restart can unsubscribe with the token that was subscribed.
    if (_wipeToken == engine::SignalToken{}) _wipeToken = engine::SignalToken::Next();
    saves->OnDeleted.Subscribe(_wipeToken, [] { WriteBack(); });
    _saveManager = saves;
    _reportedNoSaveManager = false;
}

void Volume::WriteBack() {
    if (_loaded) Persistence().Save(_muted);
}

PreferencesBoolPersistence& Volume::Persistence() {
    static PreferencesBoolPersistence persistence(KEY, false);
    return persistence;
}

}  // namespace Hatchvale
