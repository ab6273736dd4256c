#pragma once
// A body the game moves by velocity: each physics step moves it by Velocity times the fixed step,
// stopped by solid static colliders and sliding along them. Its shape is its own solid colliders
// (on its object and below); a body without one moves freely. Bodies pass through each other;
// only static solids stop them (the colliders of a disabled body count as static). Solids push
// in the ground plane only, so vertical motion is never blocked. The velocity is the game's: a
// wall does not change it.
// Setting the transform directly (MovePosition) teleports it: the next step sees the new place
// and reports the triggers it left and entered, without sweeping the way in between.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

class KinematicBody : public Component {
public:
    KinematicBody() { _colliders.reserve(4); }
    ~KinematicBody() override;

    Vec3 Velocity{};

    // Teleports the body; nothing in between is swept.
    void MovePosition(Vec3 worldPosition);
    PhysicsWorld* World() const { return _world; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    std::vector<std::uint32_t> _colliders;  // world entries of its colliders
};

}  // namespace engine
