/*
 * Keeps a running total of play seconds for one level, loaded by Begin and written back whenever
 * Add carries it into a new whole second.
 */
#include "game/flow/LevelTime.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/PreferencesFloatPersistence.h"

namespace Hatchvale {

LevelTime::LevelTime() = default;
LevelTime::~LevelTime() = default;

std::string LevelTime::Key(int level) { return "Level_" + std::to_string(level) + "_Time"; }

void LevelTime::Begin(int level) {
    _persistence = std::make_unique<PreferencesFloatPersistence>(Key(level), 0.0f);
    _seconds = std::max(0.0, static_cast<double>(_persistence->Load()));
    _saved = static_cast<long long>(std::floor(_seconds));
}

void LevelTime::Add(float seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negatives.
    if (!(seconds > 0)) return;
    _seconds += seconds;
    // From 12.9, adding 0.2 gives 13.1: floor 13 differs from 12, so it saves.
    if (static_cast<long long>(std::floor(_seconds)) != _saved) Save();
}

void LevelTime::Save() {
    if (!_persistence) return;
    _persistence->Save(static_cast<float>(_seconds));
    _saved = static_cast<long long>(std::floor(_seconds));
}

}  // namespace Hatchvale
