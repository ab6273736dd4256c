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

Poolable* Poolable::Take(PoolCopy copy) {
    Poolable* taken = ObjectPools::Get(*this).Get();
    if (taken) taken->Object().SetActive(copy == PoolCopy::Active);
    return taken;
}

Poolable* Poolable::TakeUnder(engine::Transform* parent, PoolReset reset, PoolCopy copy) {
    Poolable* taken = Take(copy);
    if (!taken) return nullptr;
    engine::Transform& transform = taken->GetTransform();
    transform.SetParent(parent, true);
    if (reset != PoolReset::None) transform.LocalPosition(engine::Vec3::Zero());
    if (reset == PoolReset::Local) {
        transform.LocalScale(engine::Vec3::One());
        transform.LocalRotation(engine::Quat::Identity());
    }
    return taken;
}

void Poolable::Return(PoolCopy copy, PoolParent parent) {
    ObjectPool& pool = ObjectPools::Get(*this);
    // A destroyed copy only leaves its pool: moving it out of its dying tree would keep it from
    // being torn down with that tree.
    if (!Object().Destroyed()) {
        if (parent == PoolParent::Detach) GetTransform().SetParent(nullptr, true);
        Object().SetActive(copy == PoolCopy::Active);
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
