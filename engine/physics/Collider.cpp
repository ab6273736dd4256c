#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally OnDisable has already taken the collider out. If not (an object freed without its
    // teardown), leave the world without walking the hierarchy, which may be half freed.
    if (_world) _world->Forget(*this);
}

void Collider::IsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::Center(Vec3 center) {
    _center = center;
    ShapeChanged();
}

KinematicBody* Collider::AttachedBody() const { return _world ? _world->BodyOf(*this) : nullptr; }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Main()) world->Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->MarkChanged(*this, false);
}

void Collider::OnTransformChanged(bool parentChanged) {
    if (_world) _world->MarkChanged(*this, parentChanged);
}

}  // namespace engine
