/*
 * Ties a body's enabling, disabling and destruction to its membership of the current physics
 * world; the motion by velocity is done in the world's step.
 */
#include "engine/physics/KinematicBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

KinematicBody::~KinematicBody() {
    if (_world) _world->ForgetBody(*this);
}

void KinematicBody::MovePosition(Vec3 worldPosition) { GetTransform().Position(worldPosition); }

void KinematicBody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Main()) world->AddBody(*this);
}

void KinematicBody::OnDisable() {
    if (_world) _world->RemoveBody(*this);
}

}  // namespace engine
