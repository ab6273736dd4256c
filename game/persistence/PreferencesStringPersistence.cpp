/*
 * Reads, writes and deletes one string, looking the store up anew on each call.
 */
#include "game/persistence/PreferencesStringPersistence.h"

#include "game/persistence/PreferencesAccess.h"

namespace Hatchvale {

std::string PreferencesStringPersistence::Load() {
    const engine::PreferencesStore* store = PreferencesAccess::ForReading();
    return store ? store->GetString(_path, _default) : _default;
}

void PreferencesStringPersistence::Save(std::string_view data) {
    if (engine::PreferencesStore* store = PreferencesAccess::ForWriting(_path)) store->SetString(_path, data);
}

// With no store open nothing is deleted, and the warning is the same one a lost write gives.
void PreferencesStringPersistence::DeleteSaves() {
    if (engine::PreferencesStore* store = PreferencesAccess::ForWriting(_path)) store->DeleteKey(_path);
}

}  // namespace Hatchvale
