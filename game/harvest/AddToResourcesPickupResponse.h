#pragma once
// Pays a number of units of one resource kind and shows them flying from the pickup to the kind's
// counter on the display.
#include "game/harvest/PickupResponse.h"

namespace Hatchvale {

class ResourceParticlePlayer;
class ResourceType;

class AddToResourcesPickupResponse : public PickupResponse {
public:
    void Pickup() override;

    // Authored.
    void SetParticles(ResourceParticlePlayer* particles) { _particles = particles; }
    void SetType(const ResourceType* type) { _type = type; }
    const ResourceType* Type() const { return _type; }
    void SetBalance(int balance) { _balance = balance; }

private:
    ResourceParticlePlayer* _particles = nullptr;
    const ResourceType* _type = nullptr;
    int _balance = 0;
};

}  // namespace Hatchvale
