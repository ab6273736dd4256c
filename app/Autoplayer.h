#pragma once
// Plays the game the way a finger would: it reads the game's public state (balances, lands and
// their prices, what stands on them) and pushes touch events into the input queue, nothing else.
// It walks to the cheapest purchase it can pay, stands at its edge until it is paid, and walks
// into the portal once the portal's land is open. A pickup lying on an open land close to its way
// is worth the detour: it fetches that first.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace Hatchvale {
class Land;
class Map;
}  // namespace Hatchvale

namespace Hatchvale::App {

class Autoplayer {
public:
    // Pushes this frame's touch events; call before the frame runs.
    void Step();
    // One line: the level, the lands open and the balances.
    std::string Progress() const;
    const std::string& Goal() const { return _goal; }
    // Pickups it has given up on; a land opening or a new level may bring them in reach again.
    std::size_t GivenUp() const { return _unreachable.size(); }

private:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    std::optional<engine::Vec3> Decide(const Map& map, engine::Vec3 player);
    // Puts a pickup near the player or near the planned path in front of the path, if one lies
    // on an open land; true when it did.
    bool Detour(const Map& map, engine::Vec3 player);
    std::optional<std::vector<engine::Vec3>> PathTo(const Map& map, engine::Vec3 from, Cell goal) const;
    Cell CellOf(engine::Vec3 p) const;
    engine::Vec3 CentreOf(Cell c) const;
    void Steer(engine::Vec3 from, engine::Vec3 to);
    void Release();
    void PressContinue(engine::Scene& scene);
    void ForgetGivenUp(int level, int open);

    engine::Vec3 _origin{};  // world position of cell (0, 0)
    std::vector<engine::Vec3> _path;
    std::string _goal = "waiting";
    float _stopWithin = 0.2f;  // how close to the last waypoint is close enough
    bool _down = false;
    engine::Vec2 _pressAt{};
    int _wait = 0;
    bool _swinging = false;  // the character swings at something this step
    // The pickup being fetched and for how many steps; one it cannot reach is left alone.
    engine::Vec3 _pickup{};
    int _pickupSteps = 0;
    std::vector<engine::Vec3> _unreachable;
    int _level = -1;  // the level and lands open when it last gave up, to know when to retry
    int _open = -1;
};

}  // namespace Hatchvale::App
