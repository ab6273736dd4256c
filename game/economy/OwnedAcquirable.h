#pragma once
// A balance to reach (the count of unlocked lands, for one): complete once it reaches Required.
#include "engine/scene/Ref.h"
#include "game/economy/ReachedAcquirable.h"

namespace Hatchvale {

class IResource;
class ResourceType;
class Resources;

class OwnedAcquirable : public ReachedAcquirable {
public:
    // Reads the balance now; raises nothing, even when the balance already meets the requirement.
    OwnedAcquirable(AcquireType type, const ResourceType* resource, int required);
    ~OwnedAcquirable() override;

    IResource* Resource() const { return _resource; }

private:
    void Check(IResource& balance);

    // The balances belong to the Resources service; held weakly so that a purchase dropped after
    // the service is gone does not reach into it.
    engine::Ref<Resources> _resources;
    IResource* _resource = nullptr;
};

}  // namespace Hatchvale
