#pragma once
// For crash tests: kills this process with SIGKILL a given number of frames after the first
// purchase of a kind completes in play (a land opens, an egg or a baby is paid in full, a level
// ends), so that a test can stop the game in exactly the frames where a save is most at risk
// rather than wait for a random kill to land there. Reads only the game's public state.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class PreferencesStore;
}

namespace Hatchvale {
class Map;
}

namespace Hatchvale::App {

class KillAfter {
public:
    enum class Moment { Land, Egg, Evolution, Level };

    // The moment named `name` ("land", "egg", "evolution", "level"), or none.
    static std::optional<Moment> Parse(std::string_view name);
    static constexpr const char* NAMES = "land, egg, evolution or level";

    KillAfter(Moment moment, int frames) : _moment(moment), _frames(frames) {}
    // After each frame: looks for the moment, and once it has come, counts the frames down to
    // the kill, from the frame whose writes reach `store`'s disk. Only what completes during
    // play counts: a purchase the save brings back complete has done so before the first frame
    // looked at.
    void Frame(engine::PreferencesStore& store);

private:
    bool Came();

    Moment _moment;
    int _frames;
    bool _counting = false;
    // What the last frame saw.
    const Map* _map = nullptr;
    int _level = -1;
    int _open = -1;
    std::unordered_map<const void*, int> _owed;  // each pet's purchase in progress
};

}  // namespace Hatchvale::App
