#pragma once
// Keeps the player's level number and maps it to a level of the authored list: number n plays the
// n-th level while the list lasts; past its end every new level is drawn at random among the
// randomizable ones, never the same one twice in a row when there are at least two to draw from.
// The number is saved under "CurrentLevelNumber" and writes itself back after the save wipe at the
// end of every level, so it is the one piece of progress that survives a level. A level drawn for
// a number past the list is saved too ("CurrentLevelChoice", its place in the list), written when
// it is drawn and again after the wipe, so a restart builds the same map that the level's saved
// lands belong to.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoService.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/persistence/PreferencesIntPersistence.h"

namespace Hatchvale {

class Level;
class SaveManager;

class LevelManager : public MonoService {
public:
    static constexpr const char* KEY = "CurrentLevelNumber";
    static constexpr int FIRST = 1;
    static constexpr const char* CHOICE_KEY = "CurrentLevelChoice";

    ~LevelManager() override;

    // Raised after every choice of the current level.
    engine::Signal<> OnSet;

    // The level being played or about to be built, as a T; null (logged) when there is none or it
    // is not a T.
    template <class T>
    const T* GetCurrent() const {
        return As<T>(_current, "Trying To Get Level when it's null. Must Fix.");
    }
    // The level chosen before the current one; none until the second choice of a run.
    template <class T>
    const T* GetPrevious() const {
        return As<T>(_previous, "Trying To Get Previous Level when it's null. Must Fix.");
    }

    // Next level: the number goes up by one (saved), then the level is chosen again.
    void Increment();
    // Previous level; the number never goes below the first.
    void Decrement();

    // The saved level number, 1 for the first level; null before set-up.
    IIncrementalNumber* LevelNumber() const { return _levelNumber.get(); }

    // Authored, in play order; read at set-up.
    void SetLevels(std::vector<const Level*> levels) { _levels = std::move(levels); }
    const std::vector<const Level*>& Levels() const { return _levels; }

protected:
    void Initialization() override;
    void OnDestroy() override;

private:
    template <class T>
    const T* As(const Level* level, const char* missing) const {
        if (!level) {
            LogMissing(missing);
            return nullptr;
        }
        return dynamic_cast<const T*>(level);
    }
    void LogMissing(const char* message) const;
    // `restoring`: the first choice of a run, which takes back a saved draw instead of drawing anew.
    void Set(bool restoring);
    const Level* Choose(bool restoring);
    const Level* Restored();
    const Level* ChooseRandomly() const;
    void SaveLevelNumber();
    void Unsubscribe();

    std::vector<const Level*> _levels;
    PreferencesIntPersistence _persistence{KEY, FIRST};
    PreferencesIntPersistence _choicePersistence{CHOICE_KEY, -1};
    int _choice = -1;  // the place in the list of the level drawn for the current number, or -1
    std::unique_ptr<IIncrementalNumber> _levelNumber;
    const Level* _current = nullptr;
    const Level* _previous = nullptr;
    int _randomizableCount = 0;
    engine::Ref<SaveManager> _saves;
};

}  // namespace Hatchvale
