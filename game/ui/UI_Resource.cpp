#include "game/ui/UI_Resource.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/core/WaitTime.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/ui/UI_IntLabel.h"
#include "game/ui/UI_ResourceGain.h"
#include "game/ui/UI_ResourceGainAnimation.h"

namespace Hatchvale {

void UI_Resource::Awake() {
    if (Resources* resources = MonoServices::Get<Resources>()) _resource = resources->Get(_type);
    if (_fromTo) {
        _useFromTo.From = _fromTo->From;
        _useFromTo.To = _fromTo->To;
    }
    _right = _defaultRight;
    MakeRoomForGains();
}

// The holder's list of children grows the first time that many labels float over it at once,
// which would be in the middle of play. Taking every label the pool can spare, once, under the
// holder and giving them back leaves the list that long. Labels out elsewhere are left alone.
void UI_Resource::MakeRoomForGains() {
    if (!_gain || !_holder) return;
    const ObjectPool& pool = ObjectPools::Get(*_gain);
    const int spare = static_cast<int>(pool.AvailableCount()) + std::max(0, _gain->Limit() - pool.Count());
    std::vector<UI_ResourceGain*> taken;
    taken.reserve(static_cast<std::size_t>(spare));
    for (int i = 0; i < spare; ++i)
        if (auto* gain = _gain->Get<UI_ResourceGain>(&_holder->GetTransform(), PoolReset::None, PoolCopy::Hidden))
            taken.push_back(gain);
    for (UI_ResourceGain* gain : taken) gain->Return(PoolCopy::Hidden, PoolParent::Detach);
}

void UI_Resource::OnEnable() {
    if (!_resource) return;
    Show(*_resource);
    _resource->OnUpdated().Subscribe(this, &UI_Resource::Show);
    _resource->OnAdded().Subscribe(this, &UI_Resource::Gain);
}

void UI_Resource::OnDisable() {
    // A hidden entry's merge timer is dropped with it; without this the next showing would add
    // its first gain to a label from the last one.
    _gainObj = nullptr;
    if (!_resource) return;
    _resource->OnUpdated().Unsubscribe(this, &UI_Resource::Show);
    _resource->OnAdded().Unsubscribe(this, &UI_Resource::Gain);
}

void UI_Resource::Show(IResource& resource) {
    if (_label) _label->Set(resource.Balance(), 0);
}

void UI_Resource::Play() {
    if (_animation) _animation->Animate();
}

void UI_Resource::Gain(int amount) {
    // A "+0" would say something was earned (a store collected empty, a share rounded away).
    if (amount == 0) return;
    if (_gainObj && !_gainObj->Object().ActiveInHierarchy()) _gainObj = nullptr;
    if (_gainObj) {
        _gainObj->Add(amount);
    } else if (_gain && _holder && _wait) {
        _gainObj = _gain->Get<UI_ResourceGain>(&_holder->GetTransform(), PoolReset::Local, PoolCopy::Active);
        if (_gainObj) {
            _gainObj->Reset();
            _gainObj->Set(amount, _right, &_useFromTo);
            _wait->Begin(GAIN_MERGE_SECONDS, [this] { _gainObj = nullptr; });
        }
    } else {
        Debugger::Logger<WarningLogger>().Log(
            "UI_Resource :: " + Object().Name() +
                " needs a gain template, a holder and a wait to show gains. Must Fix.",
            &Object());
    }
    OnGained.Raise();
}

void UI_Resource::ReturnGains() {
    if (!_holder) return;
    _gainObj = nullptr;
    // From the back: each return detaches the label from the holder's children.
    const auto& children = _holder->GetTransform().Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (i >= children.size()) continue;
        engine::SceneObject& child = children[i]->Object();
        if (!child.ActiveSelf()) continue;
        if (auto* gain = child.GetComponent<UI_ResourceGain>()) gain->Return(PoolCopy::Hidden, PoolParent::Detach);
    }
}

}  // namespace Hatchvale
