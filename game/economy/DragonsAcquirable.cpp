/*
 * Feeds the number of unlocked dragon kinds to the base class: once at construction through Start,
 * then through Reach whenever the kinds signal an update.
 */
#include "game/economy/DragonsAcquirable.h"

#include "game/core/MonoServices.h"
#include "game/economy/IDragonKinds.h"

namespace Hatchvale {

DragonsAcquirable::DragonsAcquirable(AcquireType type, int required) : ReachedAcquirable(type, required) {
    IDragonKinds* dragons = MonoServices::Get<IDragonKinds>();
    // Without the service there is no starting count and no subscription.
    if (!dragons) return;
    _dragons.Reset(dragons);
    Start(dragons->GetUnlockedCount());
    dragons->KindsUpdated().Subscribe(this, &DragonsAcquirable::Check);
}

DragonsAcquirable::~DragonsAcquirable() {
    // Left subscribed, the signal would call into a destroyed object.
    if (IDragonKinds* dragons = _dragons.Get()) dragons->KindsUpdated().Unsubscribe(this, &DragonsAcquirable::Check);
}

void DragonsAcquirable::Check() {
    IDragonKinds* dragons = _dragons.Get();
    if (!dragons) return;
    Reach(dragons->GetUnlockedCount());
}

}  // namespace Hatchvale
