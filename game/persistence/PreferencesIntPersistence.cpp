/*
 * Reads, writes and reserves one int, looking the store up anew on each call.
 */
#include "game/persistence/PreferencesIntPersistence.h"

#include "game/persistence/PreferencesAccess.h"

namespace Hatchvale {

int PreferencesIntPersistence::Load() {
    const engine::PreferencesStore* store = PreferencesAccess::ForReading();
    return store ? store->GetInt(_path, _default) : _default;
}

void PreferencesIntPersistence::Reserve() {
    const engine::PreferencesStore* store = PreferencesAccess::ForReading();
    // A value already stored is left alone. Without a store this ends quietly, since Save and its
    // warning are not reached.
    if (store && !store->HasKey(_path)) Save(_default);
}

void PreferencesIntPersistence::Save(int data) {
    if (engine::PreferencesStore* store = PreferencesAccess::ForWriting(_path)) store->SetInt(_path, data);
}

}  // namespace Hatchvale
