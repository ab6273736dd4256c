/*
 * Probes a sphere ahead of the character at each physics step and turns the result into Harvest()
 * or Stop(). Both set _harvesting and pass the same state to the animator, and the flag lets the
 * next probe tell a running swing from a new one.
 */
#include "game/harvest/Harvester.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"
#include "game/harvest/HarvestHit.h"
#include "game/harvest/Harvestable.h"
#include "game/player/MainAnimator.h"

namespace Hatchvale {

void Harvester::SetHit(HarvestHit* hit) {
    _hit = hit;
    if (_hit) _hit->Initialize(*this);
}

void Harvester::Awake() {
    _found.reserve(PROBE_CAPACITY);
    if (_hit) _hit->Initialize(*this);
}

void Harvester::Harvest() {
    _harvesting = true;
    if (_animator) _animator->Attack(true);
}

void Harvester::Stop() {
    _harvesting = false;
    if (_animator) _animator->Attack(false);
}

void Harvester::FixedUpdate() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Main();
    if (!world) return;
    const engine::Transform& transform = GetTransform();
    const engine::Vec3 center = transform.Position() + transform.Forward() * _distance;
    // With the default distance of 1 and radius of 0.5, the sphere reaches from 0.5 to 1.5 units
    // ahead.
    world->OverlapSphere(center, _radius, _found);
    for (engine::Collider* collider : _found) {
        if (!collider) continue;
        const Harvestable* harvestable = HarvestHit::HarvestableOf(*collider);
        if (!harvestable || !harvestable->Available()) continue;
        if (!_harvesting) Harvest();
        return;
    }
    Stop();
}

}  // namespace Hatchvale
