#pragma once
// The lands around one land: up to eight, diagonals included, found once by probing one land
// size away in each direction. The table does not follow the land if it moves.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class ILand;

class LandNeighbours {
public:
    static constexpr int MAX_TRIES = 18;
    static constexpr float PROBE_HALF_SIZE = 1.0f;

    // No neighbours.
    LandNeighbours() = default;
    // Probes at once; every land of the map must already be queryable.
    explicit LandNeighbours(const engine::Transform& transform);

    // Whether at least one neighbour is unlocked now (read live).
    bool Available() const;
    // A place for a creature of this land to go: a random unlocked neighbour's centre raised by
    // `positionY`, or this land's own centre at height `positionY` when no neighbour is unlocked.
    engine::Vec3 GetRandomPosition(float positionY);

    const std::vector<ILand*>& Lands() const { return _neighbours; }
    // The land across one edge, or null: 0 forward (+z), 1 back, 2 right (+x), 3 left.
    static constexpr int SIDES = 4;
    ILand* Side(int side) const { return side >= 0 && side < SIDES ? _sides[static_cast<std::size_t>(side)] : nullptr; }

private:
    engine::Vec3 OwnPosition(float positionY) const;

    std::vector<ILand*> _neighbours;
    std::array<ILand*, SIDES> _sides{};  // the first four probes, by direction
    const engine::Transform* _transform = nullptr;
};

}  // namespace Hatchvale
