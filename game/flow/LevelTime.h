#pragma once
// How long the level in play has been played, across restarts: the seconds are saved under the
// level's own key ("Level_" + number + "_Time"), so the wipe that ends the level forgets them
// with the rest of its progress. Only play counts: the report, and time stopped by the settings,
// add nothing.
#include <memory>
#include <string>

namespace Hatchvale {

class PreferencesFloatPersistence;

class LevelTime {
public:
    LevelTime();
    ~LevelTime();

    static std::string Key(int level);

    // Takes up the saved seconds of `level`.
    void Begin(int level);
    // Adds play; saved each time a whole second is passed, which is all the report shows.
    void Add(float seconds);
    void Save();
    double Seconds() const { return _seconds; }

private:
    std::unique_ptr<PreferencesFloatPersistence> _persistence;
    double _seconds = 0;
    long long _saved = -1;  // the whole second last written
};

}  // namespace Hatchvale
