#include "game/economy/OwnedAcquirable.h"

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"

namespace Hatchvale {

OwnedAcquirable::OwnedAcquirable(AcquireType type, const ResourceType* resource, int required)
    : ReachedAcquirable(type, required) {
    Resources* resources = MonoServices::Get<Resources>();
    if (!resources) return;
    _resources = resources;
    _resource = resources->Get(resource);
    if (!_resource) return;
    Start(_resource->Balance());
    _resource->OnUpdated().Subscribe(this, &OwnedAcquirable::Check);
}

OwnedAcquirable::~OwnedAcquirable() {
    // A purchase ends with its land's state; the balance lives on and must not call a dead one.
    if (_resource && _resources.Alive()) _resource->OnUpdated().Unsubscribe(this, &OwnedAcquirable::Check);
}

void OwnedAcquirable::Check(IResource& balance) { Reach(balance.Balance()); }

}  // namespace Hatchvale
