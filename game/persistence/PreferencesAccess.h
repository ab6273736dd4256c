#pragma once
// The engine's main preferences store as the persistence classes reach it. Without an open store
// reads give their defaults, and a write is reported as lost instead of crashing the game.
#include <string_view>

#include "engine/prefs/PreferencesStore.h"

namespace Hatchvale::PreferencesAccess {

inline const engine::PreferencesStore* ForReading() { return engine::PreferencesStore::Main(); }
// nullptr, after one warning naming the key, when no store is open.
engine::PreferencesStore* ForWriting(std::string_view key);

}  // namespace Hatchvale::PreferencesAccess
