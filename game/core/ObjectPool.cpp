#include "game/core/ObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/core/Debugger.h"

namespace Hatchvale {

namespace {
// Most pools hold a handful of copies; larger ones grow geometrically while they warm up.
constexpr int INITIAL_RESERVE = 32;
}  // namespace

ObjectPool::ObjectPool(Poolable& poolTemplate)
    : _source(poolTemplate.Object().SourceTemplate()),
      _name(_source ? _source->Name() : poolTemplate.Object().Name()),
      _templateType(typeid(poolTemplate)),
      _identity(poolTemplate.Identity()),
      _limit(poolTemplate.Limit()),
      _allReturnable(poolTemplate.AllReturnable()) {
    const auto reserve = static_cast<std::size_t>(std::clamp(_limit, 1, INITIAL_RESERVE));
    _available.reserve(reserve);
    _unavailable.reserve(reserve);
}

Poolable* ObjectPool::Take() {
    DropDestroyedBack(_available);
    if (!Available()) Create();
    if (!Available()) return nullptr;
    Poolable* copy = _available.back();
    _available.pop_back();
    _unavailable.push_back(copy);
    copy->_out = true;
    return copy;
}

void ObjectPool::Create() {
    if (_count >= _limit) {
        DropDestroyedBack(_unavailable);
        if (!_unavailable.empty()) {
            // At the cap: take back the copy handed out most recently, hidden where it stands.
            _unavailable.back()->Return(PoolCopy::Hidden, PoolParent::Keep);
            return;
        }
        // Every copy made so far has been destroyed (with the map they stood on, say). Going one
        // over the cap keeps the caller working; the limit is too low for how this template is used.
        Debugger::Logger<WarningLogger>().Log("Pool :: " + _name +
                                              " is at its limit with no copy out; making one more. Should Fix.");
    }
    engine::Scene* scene = engine::Scene::Active();
    if (!_source || !scene) {
        Debugger::Logger<WarningLogger>().Log("Pool :: " + _name +
                                              " is not the root of a template build and cannot be copied. Must Fix.");
        return;
    }
    engine::SceneObject& root = scene->Instantiate(*_source, nullptr);
    Poolable* copy = root.GetComponent<Poolable>();
    if (!copy) {
        Debugger::Logger<WarningLogger>().Log("Pool :: A copy of " + root.Name() +
                                              " has no Poolable on its root. Must Fix.");
        scene->Destroy(root);
        return;
    }
    copy->Identity(_identity);
    copy->_out = false;
    root.SetActive(false);
    ++_count;
    Reserve();
    _available.push_back(copy);
}

void ObjectPool::Warm(int copies) {
    DropDestroyedBack(_available);
    // Copies destroyed with an earlier map still count against the cap, so the cap can leave the
    // pool short of `copies`; it then makes what it may and the rest come on first use as usual.
    while (static_cast<int>(_available.size()) < copies && _count < _limit) {
        const int before = _count;
        Create();
        if (_count == before) return;  // cannot be copied; Create has said why
    }
}

void ObjectPool::Reserve() {
    // Neither list can ever hold more than every copy made, so this is the last growth until the
    // next copy is made.
    const auto needed = static_cast<std::size_t>(_count);
    for (auto* list : {&_available, &_unavailable})
        if (list->capacity() < needed) list->reserve(std::max(needed, list->capacity() * 2));
}

void ObjectPool::Return(Poolable& poolable) {
    // A copy that is already back (given back twice, or reclaimed at the cap and then given back
    // by its earlier holder) must not be listed twice, or two callers would get the same copy.
    if (!poolable._out) return;
    poolable._out = false;
    auto it = std::find(_unavailable.begin(), _unavailable.end(), &poolable);
    if (it != _unavailable.end()) _unavailable.erase(it);
    if (!poolable.Object().Destroyed()) _available.push_back(&poolable);
}

void ObjectPool::ReturnAll() {
    if (!_allReturnable) return;
    // Index loop from the back: a returned copy's enable callbacks may get or return others.
    for (std::size_t i = _unavailable.size(); i-- > 0;) {
        if (i >= _unavailable.size()) continue;
        _unavailable[i]->Return(PoolCopy::Active, PoolParent::Keep);
    }
}

void ObjectPool::Remove(Poolable& poolable) {
    std::erase(_available, &poolable);
    std::erase(_unavailable, &poolable);
    poolable._out = false;
}

void ObjectPool::DropDestroyedBack(std::vector<Poolable*>& list) {
    // A destroyed copy leaves its pool at the end of the frame; until then it must not be handed
    // out or reclaimed. Only the back is ever taken, so only the back needs looking at.
    while (!list.empty() && list.back()->Object().Destroyed()) {
        list.back()->_out = false;
        list.pop_back();
    }
}

}  // namespace Hatchvale
