#pragma once
// Makes its object the harvester: the player's character. Every physics step it probes a small
// sphere ahead of the character and keeps the attack swing on while an available harvestable is
// in reach; the swing's hit volume does the harvesting. Being a PlayerCharacter is how every
// trigger that reacts to the player recognises it.
#include <vector>

#include "game/player/PlayerCharacter.h"

namespace engine {
class Collider;
}

namespace Hatchvale {

class HarvestHit;
class MainAnimator;

class Harvester : public PlayerCharacter {
public:
    void Harvest();
    void Stop();
    bool Harvesting() const { return _harvesting; }

    // Authored.
    void SetAnimator(MainAnimator* animator) { _animator = animator; }
    void SetHit(HarvestHit* hit);
    void SetDistance(float distance) { _distance = distance; }
    void SetRadius(float radius) { _radius = radius; }
    float Distance() const { return _distance; }
    float Radius() const { return _radius; }

    void Awake() override;
    void FixedUpdate() override;

private:
    static constexpr std::size_t PROBE_CAPACITY = 32;

    MainAnimator* _animator = nullptr;
    HarvestHit* _hit = nullptr;
    float _distance = 1;
    float _radius = 0.5f;
    bool _harvesting = false;
    std::vector<engine::Collider*> _found;  // reused by every probe
};

}  // namespace Hatchvale
