/*
 * Passes a bool through the int form the store holds, in both directions.
 */
#include "game/persistence/PreferencesBoolPersistence.h"

#include "game/core/BooleanExtensions.h"
#include "game/core/IntExtensions.h"
#include "game/persistence/PreferencesAccess.h"

namespace Hatchvale {

bool PreferencesBoolPersistence::Load() {
    // The default takes the same int form, so an absent key and a closed store share one way back:
    // true becomes 1 and reads as true.
    const int fallback = BooleanExtensions::ToInt(_default);
    const engine::PreferencesStore* store = PreferencesAccess::ForReading();
    return IntExtensions::ToBoolean(store ? store->GetInt(_path, fallback) : fallback);
}

void PreferencesBoolPersistence::Save(bool boolean) {
    if (engine::PreferencesStore* store = PreferencesAccess::ForWriting(_path))
        store->SetInt(_path, BooleanExtensions::ToInt(boolean));
}

}  // namespace Hatchvale
