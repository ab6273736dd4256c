/*
 * Set takes a pooled tag only when none is held, so a later purchase reuses the tag already
 * showing. Completion of the purchase runs ReturnNeeded, which gives the tag back. The purchase
 * itself is held weakly, so showing it does not keep it alive.
 */
#include "game/ui/DefaultAcquirableVisuals.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/economy/IAcquirable.h"
#include "game/ui/UI_AcquireProvider.h"
#include "game/ui/UI_Buy.h"

namespace Hatchvale {

void DefaultAcquirableVisuals::Set(const std::shared_ptr<IAcquirable>& acquirable) {
    if (!acquirable) return;
    if (!_buy) {
        UI_Buy* tag = nullptr;
        if (acquirable->Type() != AcquireType::Resource)
            tag = _dragons;
        else if (_provider)
            tag = _provider->Get(_resource);
        if (tag) {
            engine::Transform* holder = _holder ? &_holder->GetTransform() : &GetTransform();
            _buy = tag->Get<UI_Buy>(holder, PoolReset::Local, PoolCopy::Active);
        } else {
            Debugger::Logger<WarningLogger>().Log(
                "AcquirableVisuals :: " + Object().Name() + " has no price tag for this purchase. Must Fix.",
                &Object());
        }
    }
    // Must come before _acquirable is overwritten, as the old purchase is found through it. Left
    // subscribed, the old purchase would on completing return the tag that now shows the new one.
    StopListening();
    _acquirable = acquirable;
    _shown = acquirable.get();
    acquirable->OnAcquired().Subscribe(this, &DefaultAcquirableVisuals::ReturnNeeded);
    if (UI_Buy* buy = _buy.Get()) buy->Initialize(acquirable);
}

void DefaultAcquirableVisuals::StopListening() {
    if (std::shared_ptr<IAcquirable> previous = _acquirable.lock())
        previous->OnAcquired().Unsubscribe(this, &DefaultAcquirableVisuals::ReturnNeeded);
    _acquirable.reset();
    _shown = nullptr;
}

void DefaultAcquirableVisuals::ReturnNeeded() {
    if (UI_Buy* buy = _buy.Get()) buy->Return(PoolCopy::Hidden, PoolParent::Detach);
    // Emptied so that the next Set takes a tag again.
    _buy.Reset();
}

engine::Transform* DefaultAcquirableVisuals::Icon() const {
    const UI_Buy* buy = _buy.Get();
    return buy ? buy->Icon() : nullptr;
}

void DefaultAcquirableVisuals::OnDestroy() { StopListening(); }

}  // namespace Hatchvale
