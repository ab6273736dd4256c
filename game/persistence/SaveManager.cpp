/*
 * Empties the preferences store and then tells the listeners.
 */
#include "game/persistence/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

namespace Hatchvale {

void SaveManager::Clear() {
    if (engine::PreferencesStore* store = engine::PreferencesStore::Main())
        store->DeleteAll();
    else
        engine::Log::Warning("No preferences store is open: there was nothing to wipe.");
    // Raised even when no store was open; coming after the wipe, it lets values that listeners
    // save now survive.
    OnDeleted.Raise();
}

}  // namespace Hatchvale
