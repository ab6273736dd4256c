#include "game/economy/DragonsAcquirable.h"

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragons.h"

namespace Hatchvale {

DragonsAcquirable::DragonsAcquirable(AcquireType type, int required) : _type(type), _required(required) {
    Dragons* dragons = MonoServices::Get<Dragons>();
    if (!dragons) return;
    _dragons = dragons;
    _reached = dragons->GetUnlockedCount();
    dragons->OnAnyCountUpdated.Subscribe(this, &DragonsAcquirable::Check);
}

DragonsAcquirable::~DragonsAcquirable() {
    if (Dragons* dragons = _dragons.Get()) dragons->OnAnyCountUpdated.Unsubscribe(this, &DragonsAcquirable::Check);
}

void DragonsAcquirable::Check() {
    Dragons* dragons = _dragons.Get();
    if (!dragons) return;
    _reached = dragons->GetUnlockedCount();
    _onUpdated.Raise(*this);
    if (_reached >= _required) _onAcquired.Raise();
}

}  // namespace Hatchvale
