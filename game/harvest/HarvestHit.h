#pragma once
// Sits on the hit volume of the harvester's swing: a harvestable that the volume touches while it
// is available takes one hit, and the hit sound plays.
#include "engine/scene/Component.h"

namespace Hatchvale {

class Audio;
class Harvestable;
class Harvester;

class HarvestHit : public engine::Component {
public:
    void Initialize(Harvester& harvester) { _harvester = &harvester; }
    Harvester* GetHarvester() const { return _harvester; }

    // Authored: the hit sound's template.
    void SetAudio(Audio* audio) { _audio = audio; }

    void OnTriggerEnter(engine::Collider& other) override;

    // The harvestable a collider belongs to: on its own object or the nearest above it.
    static Harvestable* HarvestableOf(const engine::Collider& collider);

private:
    Audio* _audio = nullptr;
    Harvester* _harvester = nullptr;
};

}  // namespace Hatchvale
