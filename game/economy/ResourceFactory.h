#pragma once
// Chooses the kind of purchase for a locked land: a count of dragon kinds, a balance to reach
// (for the one authored kind, the count of unlocked lands), or a price paid from a balance.
#include <memory>
#include <string>

#include "game/core/MonoService.h"
#include "game/economy/IAcquirable.h"

namespace Hatchvale {

class HarvesterDetector;
class IAcquirableVisuals;
class IResourceParticlePlayer;
class ResourceType;

class ResourceFactory : public MonoService {
public:
    // Null (and logged) for a type outside the known ones. The paid kind saves its progress under
    // `savePath`, the path of the land it unlocks.
    std::shared_ptr<IAcquirable> Get(AcquireType type, const ResourceType* resource, HarvesterDetector* detector,
                                     int required, IResourceParticlePlayer* player, IAcquirableVisuals* flyTo,
                                     const std::string& savePath) const;

    // Authored: purchases priced in this kind are reached, not paid.
    void SetType(const ResourceType* type) { _type = type; }
    const ResourceType* OwnedType() const { return _type; }

protected:
    void Initialization() override {}

private:
    const ResourceType* _type = nullptr;
};

}  // namespace Hatchvale
