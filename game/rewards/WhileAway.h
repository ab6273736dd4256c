#pragma once
// What the nests gathered while the game was closed. The wall clock's whole second is saved with
// the frame's batch whenever it moves on (kept through the save's wipe), so the next start knows
// when the game was last running. Then, on the first frame of play, every adult on the level
// that was left has its store filled as if it had gone on working for the time away, at its
// usual rate and up to its usual limit, for at most two hours; a clock set back counts as no
// time away. A small screen lists what each nest gathered, after the day's key if that shows.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/SaveWipeListener.h"
#include "game/persistence/PreferencesStringPersistence.h"
#include "game/rewards/NoticeScreen.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class Map;
class ResourceType;

class WhileAway : public NoticeScreen {
public:
    static constexpr const char* KEY = "WhileAway_LastSeen";
    static constexpr long long MAX_SECONDS = 2 * 60 * 60;

    // One nest's gain, as the screen lists it.
    struct Gathered {
        std::string dragon;
        const ResourceType* resource = nullptr;
        int amount = 0;
    };
    // A line of the screen: its row, the dragon's name, the resource's icon and the amount.
    struct Line {
        engine::SceneObject* row = nullptr;
        engine::Text* name = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* amount = nullptr;
    };

    // The seconds that count as time away between a game last running at `leftAt` and started
    // again at `now` (seconds since 1970).
    static long long SecondsAway(long long leftAt, long long now);
    // "12 s", "5 min", "1 h 20 min", "2 h".
    static std::string Duration(long long seconds);

    // Authored, besides the screen and its button: its caption and its lines (a line's row is shown only while it lists
    // a gain; the panel is sized from the rows shown).
    void SetCaption(engine::Text* caption) { _caption = caption; }
    void SetLines(std::vector<Line> lines) { _lines = std::move(lines); }
    // Waits while `showing` says another screen is up (the day's key, a title) before showing.
    void WaitFor(std::function<bool()> showing) { _waitFor.push_back(std::move(showing)); }

    // Fills the stores of the adults on `map` for `seconds` of absence (already capped) and
    // returns what each gathered. Also called by tests.
    static std::vector<Gathered> Gather(Map& map, long long seconds);

    const std::vector<Gathered>& Last() const { return _gathered; }
    long long Away() const { return _away; }

    void Awake() override;
    void Update() override;

private:
    void Show();

    engine::Text* _caption = nullptr;
    std::vector<Line> _lines;
    std::vector<std::function<bool()>> _waitFor;

    PreferencesStringPersistence _persistence{KEY, ""};
    SaveWipeListener _onDeleted;
    bool _hasLeftAt = false;
    long long _leftAt = 0;
    long long _stamped = 0;
    bool _started = false;
    long long _away = 0;
    bool _gatherPending = true;
    bool _showPending = false;
    std::vector<Gathered> _gathered;
};

}  // namespace Hatchvale
