/*
 * Looks the store up anew on each call, so one opened later is picked up; without one, Load gives
 * the default and Save drops the value.
 */
#include "game/persistence/PreferencesFloatPersistence.h"

#include "game/persistence/PreferencesAccess.h"

namespace Hatchvale {

float PreferencesFloatPersistence::Load() {
    const engine::PreferencesStore* store = PreferencesAccess::ForReading();
    return store ? store->GetFloat(_path, _default) : _default;
}

void PreferencesFloatPersistence::Save(float data) {
    if (engine::PreferencesStore* store = PreferencesAccess::ForWriting(_path)) store->SetFloat(_path, data);
}

}  // namespace Hatchvale
