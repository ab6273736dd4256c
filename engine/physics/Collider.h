#pragma once
// The base of the physics shapes. A collider is solid (it stops kinematic bodies) or a trigger
// (it reports bodies entering and leaving it). It joins the current physics world when it is
// enabled and leaves it when it is disabled, its object deactivated, or destroyed; a collider
// enabled while no world is current stays out of physics until it is enabled again.
//
// World shape: the centre is the local Center taken through the object's transform (position,
// rotation and scale of the whole parent chain); extents are scaled by the lossy scale. Shapes
// stay axis-aligned in world space: a box turned about Y by a multiple of 90 degrees swaps its X
// and Z extents exactly, and any other rotation gives the world box that encloses the turned
// box. A sphere's radius is scaled by the largest lossy-scale component.
//
// A collider on a kinematic body's object, or below it, is part of that body (the nearest body
// up the hierarchy); every other collider is static.
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class PhysicsWorld;
class KinematicBody;

class Collider : public Component, public TransformWatcher {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void IsTrigger(bool isTrigger);
    Vec3 Center() const { return _center; }
    void Center(Vec3 center);

    // The world shape and its bounds as the transform stands now.
    virtual CollisionShape WorldShape() const = 0;
    Aabb Bounds() const { return WorldShape().Bounds(); }

    // The world this collider is part of, or null while it is out of physics.
    PhysicsWorld* World() const { return _world; }
    // The body this collider belongs to, or null for a static collider.
    KinematicBody* AttachedBody() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // Subclasses call this when a field that changes the shape is written.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void OnTransformChanged(bool parentChanged) override;

    PhysicsWorld* _world = nullptr;
    std::uint32_t _entry = 0;
    Vec3 _center{};
    bool _isTrigger = false;
};

}  // namespace engine
