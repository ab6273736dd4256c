#pragma once
// Plays the game the way a finger would: it reads the game's public state (balances, lands and
// their prices, what stands on them) and pushes touch events into the input queue, nothing else.
// It walks to the cheapest purchase it can pay, stands at its edge until it is paid, and walks
// into the portal once the portal's land is open.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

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

private:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    std::optional<engine::Vec3> Decide(const Map& map, engine::Vec3 player);
    std::optional<std::vector<engine::Vec3>> PathTo(const Map& map, engine::Vec3 from, Cell goal) const;
    Cell CellOf(engine::Vec3 p) const;
    engine::Vec3 CentreOf(Cell c) const;
    void Steer(engine::Vec3 from, engine::Vec3 to);
    void Release();

    engine::Vec3 _origin{};  // world position of cell (0, 0)
    std::vector<engine::Vec3> _path;
    std::string _goal = "waiting";
    float _stopWithin = 0.2f;  // how close to the last waypoint is close enough
    bool _down = false;
};

}  // namespace Hatchvale::App
