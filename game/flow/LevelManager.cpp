#include "game/flow/LevelManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/flow/Level.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SaveableIncrementalNumber.h"

namespace Hatchvale {

namespace {

bool IsRandomizable(const Level* level) { return level && level->Randomizable; }

}  // namespace

LevelManager::~LevelManager() = default;

void LevelManager::Initialization() {
    // Below the first level no map exists; an edited store's number there reads as the first.
    _levelNumber =
        std::make_unique<SaveableIncrementalNumber>(_persistence, KEY, SaveableIncrementalNumber::Bounds{FIRST});
    // Without this the wipe at the end of the level would send the player back to level 1.
    if (SaveManager* saves = MonoServices::Get<SaveManager>()) {
        saves->OnDeleted.Subscribe(this, &LevelManager::SaveLevelNumber);
        _saves = saves;
    }
    _randomizableCount = 0;
    for (const Level* level : _levels) _randomizableCount += IsRandomizable(level) ? 1 : 0;
    if (_levels.empty()) Debugger::Logger<WarningLogger>().Log("LevelManager Has No Levels. Must Fix.", &Object());
    Set(true);
}

void LevelManager::OnDestroy() { Unsubscribe(); }

void LevelManager::Unsubscribe() {
    if (SaveManager* saves = _saves.Get()) saves->OnDeleted.Unsubscribe(this, &LevelManager::SaveLevelNumber);
    _saves = nullptr;
}

void LevelManager::SaveLevelNumber() {
    if (_levelNumber) _levelNumber->Save();
    if (_choice >= 0) _choicePersistence.Save(_choice);
}

void LevelManager::Increment() {
    if (!_levelNumber) return;
    _levelNumber->Increment();
    Set(false);
}

void LevelManager::Decrement() {
    if (!_levelNumber) return;
    if (_levelNumber->Current() <= FIRST) {
        Debugger::Logger<WarningLogger>().Log("Level Number Is Already The First. Should Fix.", &Object());
        return;
    }
    _levelNumber->Decrement();
    Set(false);
}

void LevelManager::Set(bool restoring) {
    _previous = _current;
    _current = Choose(restoring);
    OnSet.Raise();
}

const Level* LevelManager::Choose(bool restoring) {
    _choice = -1;
    if (_levels.empty()) return nullptr;
    int number = _levelNumber->Current();
    if (number < FIRST) {
        // Only an edited or damaged store holds this; the player gets the first level rather than
        // a read before the start of the list.
        Debugger::Logger<WarningLogger>().Log(
            std::string(KEY) + " Is " + std::to_string(number) + ", Below The First Level. Must Fix.", &Object());
        number = FIRST;
    }
    const std::size_t index = static_cast<std::size_t>(number - FIRST);
    if (index < _levels.size()) return _levels[index];
    const Level* level = restoring ? Restored() : nullptr;
    if (!level) level = ChooseRandomly();
    for (std::size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i] == level) _choice = static_cast<int>(i);
    _choicePersistence.Save(_choice);
    return level;
}

// The level drawn for this number before the game was closed; none when nothing valid is saved
// (an older save, or a list that has changed since), and then a new one is drawn.
const Level* LevelManager::Restored() {
    const int saved = _choicePersistence.Load();
    if (saved < 0 || saved >= static_cast<int>(_levels.size())) return nullptr;
    const Level* level = _levels[static_cast<std::size_t>(saved)];
    return IsRandomizable(level) || _randomizableCount == 0 ? level : nullptr;
}

const Level* LevelManager::ChooseRandomly() const {
    const int count = static_cast<int>(_levels.size());
    engine::Random& random = engine::Random::Main();
    if (_randomizableCount == 0) {
        Debugger::Logger<WarningLogger>().Log("There Are 0 Levels With Randomizable. Setting Level Randomly. Must Fix.",
                                              &Object());
        return _levels[static_cast<std::size_t>(random.Range(0, count))];
    }
    if (_randomizableCount == 1) {
        Debugger::Logger<WarningLogger>().Log("There Is Only 1 Randomizable. Should Fix.", &Object());
        for (const Level* level : _levels)
            if (IsRandomizable(level)) return level;
    }
    // With two or more to draw from there is always one that differs from the previous level.
    while (true) {
        const Level* level = _levels[static_cast<std::size_t>(random.Range(0, count))];
        if (IsRandomizable(level) && level != _previous) return level;
    }
}

void LevelManager::LogMissing(const char* message) const { Debugger::Logger<DebugLogger>().Log(message); }

}  // namespace Hatchvale
