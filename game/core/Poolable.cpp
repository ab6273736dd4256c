#include "game/core/Poolable.h"

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/core/ObjectPools.h"

namespace Hatchvale {

Poolable::~Poolable() {
    // A copy that never woke gets no OnDestroy; its pool must still forget it before the memory goes.
    LeavePool();
}

Poolable* Poolable::Take(bool active) {
    Poolable* copy = ObjectPools::Get(*this).Get();
    if (copy) copy->Object().SetActive(active);
    return copy;
}

Poolable* Poolable::TakeUnder(engine::Transform* parent, bool active, bool resetPosition, bool resetScaleAndRotation) {
    Poolable* copy = Take(active);
    if (!copy) return nullptr;
    engine::Transform& transform = copy->GetTransform();
    transform.SetParent(parent, true);
    if (resetPosition) transform.LocalPosition(engine::Vec3::Zero());
    if (resetScaleAndRotation) {
        transform.LocalScale(engine::Vec3::One());
        transform.LocalRotation(engine::Quat::Identity());
    }
    return copy;
}

void Poolable::Return(bool active, bool unparent) {
    ObjectPool& pool = ObjectPools::Get(*this);
    // A destroyed copy only leaves its pool: moving it out of its dying tree would keep it from
    // being torn down with that tree.
    if (!Object().Destroyed()) {
        if (unparent) GetTransform().SetParent(nullptr, true);
        Object().SetActive(active);
    }
    pool.Return(*this);
}

void Poolable::ReturnAll() {
    if (AllReturnable()) ObjectPools::Get(*this).ReturnAll();
}

void Poolable::OnDestroy() { LeavePool(); }

void Poolable::LeavePool() {
    // Looked up, not created: a poolable that was never pooled has no pool to leave.
    if (ObjectPool* pool = ObjectPools::Find(Identity())) pool->Remove(*this);
}

void Poolable::ReportMissing(const Poolable& copy, const std::string& typeName) {
    Debugger::Logger<WarningLogger>().Log(
        "Pool :: A copy of " + copy.Object().Name() + " has no " + typeName + ". Must Fix.", &copy.Object());
}

}  // namespace Hatchvale
