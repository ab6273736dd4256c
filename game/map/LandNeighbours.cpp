/*
 * Probes for the lands around one land at construction, then answers from that fixed table. Which
 * lands are neighbours never changes afterwards, but whether they are open is asked of them on
 * every call. With an empty table, every random position falls back to the land's own.
 */
#include "game/map/LandNeighbours.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/core/ListExtensions.h"
#include "game/map/ILand.h"
#include "game/map/Land.h"

namespace Hatchvale {

LandNeighbours::LandNeighbours(const engine::Transform& transform) : _transform(&transform) {
    const engine::Vec3 p = transform.Position();
    const float size = static_cast<float>(Land::SIZE);
    const engine::Vec3 forward = engine::Vec3::Forward() * size;
    const engine::Vec3 back = engine::Vec3::Back() * size;
    const engine::Vec3 right = engine::Vec3::Right() * size;
    const engine::Vec3 left = engine::Vec3::Left() * size;
    // clang-format off
    const std::array<engine::Vec3, 8> positions = {
        p + forward,        p + back,            p + right,       p + left,
        p + forward + left, p + forward + right, p + back + left, p + back + right};
    // clang-format on

    engine::PhysicsWorld* world = engine::PhysicsWorld::Main();
    if (!world) {
        Debugger::Logger<WarningLogger>().Log("LandNeighbours :: there is no physics world to probe. Must Fix.",
                                              &transform.Object());
        // Leaves the table empty: Available() is false, Side() gives null and GetRandomPosition()
        // stays on this land.
        return;
    }
    _neighbours.reserve(positions.size());
    static std::vector<engine::Collider*> hits;
    const engine::Vec3 half{PROBE_HALF_SIZE, PROBE_HALF_SIZE, PROBE_HALF_SIZE};
    // The order of `positions` matters: probes 0 to 3 are the edges in the order Side() promises,
    // and 4 to 7 the diagonals, which go into _neighbours alone.
    for (std::size_t probe = 0; probe < positions.size(); ++probe) {
        world->OverlapBox(positions[probe], half, hits);
        for (engine::Collider* hit : hits) {
            if (ILand* land = hit->Object().GetComponent<ILand>()) {
                _neighbours.push_back(land);
                if (probe < _sides.size()) _sides[probe] = land;
                // One land per probe, so a land with several colliders in the box is not listed
                // twice.
                break;
            }
        }
    }
}

bool LandNeighbours::Available() const {
    for (const ILand* land : _neighbours)
        if (land->Available()) return true;
    return false;
}

engine::Vec3 LandNeighbours::OwnPosition(float positionY) const {
    engine::Vec3 own = _transform ? _transform->Position() : engine::Vec3::Zero();
    own.y = positionY;
    return own;
}

engine::Vec3 LandNeighbours::GetRandomPosition(float positionY) {
    // Without an open neighbour the loop below could only end on a locked one.
    if (_neighbours.empty() || !Available()) return OwnPosition(positionY);
    // Tries 0 to 17 accept only an open land; the 19th pick is returned whatever its state.
    for (int tries = 0;; ++tries) {
        ILand* pick = ListExtensions::Random(_neighbours);
        // After enough misses any neighbour will do, so the search always ends.
        if (tries >= MAX_TRIES) return pick->GetPositionWithOffsetY(positionY);
        if (pick->Available()) return pick->GetPositionWithOffsetY(positionY);
    }
}

}  // namespace Hatchvale
