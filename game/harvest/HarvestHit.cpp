/*
 * Turns a trigger contact into one Harvest call on the harvestable that owns the touched collider,
 * provided Initialize has supplied a harvester.
 */
#include "game/harvest/HarvestHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/Audio.h"
#include "game/harvest/Harvestable.h"

namespace Hatchvale {

Harvestable* HarvestHit::HarvestableOf(const engine::Collider& collider) {
    // Climbs from the collider's own object, so a collider on a child part still finds its
    // harvestable.
    for (const engine::SceneObject* object = &collider.Object(); object; object = object->Parent())
        if (Harvestable* harvestable = object->GetComponent<Harvestable>()) return harvestable;
    return nullptr;
}

void HarvestHit::OnTriggerEnter(engine::Collider& other) {
    Harvestable* harvestable = HarvestableOf(other);
    if (!harvestable || !harvestable->Available() || !_harvester) return;
    harvestable->Harvest(*_harvester);
    if (_audio)
        if (Audio* audio = _audio->Get<Audio>(PoolCopy::Active)) audio->Play();
}

}  // namespace Hatchvale
