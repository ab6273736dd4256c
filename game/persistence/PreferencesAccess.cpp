/*
 * Looks up the main store for a write and warns when there is none, so callers only test the
 * pointer and skip the write.
 */
#include "game/persistence/PreferencesAccess.h"

#include <string>

#include "engine/core/Log.h"

namespace Hatchvale::PreferencesAccess {

engine::PreferencesStore* ForWriting(std::string_view key) {
    engine::PreferencesStore* store = engine::PreferencesStore::Main();
    if (!store)
        engine::Log::Warning("No preferences store is open: the saved value \"" + std::string(key) +
                             "\" was not written.");
    return store;
}

}  // namespace Hatchvale::PreferencesAccess
