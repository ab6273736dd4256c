#pragma once
// A component that lets its template hand out pooled copies. Call Get on the template (usually
// the Poolable on a template's prototype) to take a copy, and Return on the copy to give it back.
// A copy carries its template's identity, so both map to the same pool.
#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class ObjectPool;

// Whether a copy taken from a pool comes out shown, or stays hidden until its user shows it; on
// the way back, whether it is hidden or left showing.
enum class PoolCopy : bool { Hidden, Active };
// What a copy taken under a parent resets once it has moved there keeping its world position:
// nothing, its local position, or its whole local transform (position zero, scale one, no rotation).
enum class PoolReset { None, Position, Local };
// Whether a copy given back moves to the scene root or stays under its parent.
enum class PoolParent : bool { Keep, Detach };

class Poolable : public engine::Component {
public:
    ~Poolable() override;

    // Authored: whether the pool's ReturnAll may take this template's copies back.
    bool AllReturnable() const { return _allReturnable; }
    void AllReturnable(bool allReturnable) { _allReturnable = allReturnable; }
    // Authored: the most copies this template's pool creates.
    int Limit() const { return _limit; }
    void Limit(int limit) { _limit = limit; }

    // The pool key: given to every copy; a template's own is its instance id.
    int Identity() const { return _initialized ? _identity : InstanceId(); }
    void Identity(int identity) {
        _identity = identity;
        _initialized = true;
    }

    // A copy of this template, shown or hidden as `copy` says. Null only when the template cannot
    // be copied (it is not the root of a template build) or the copy carries no T; both are logged.
    template <class T>
    T* Get(PoolCopy copy) {
        return As<T>(Take(copy));
    }
    // Get(copy), then under `parent` keeping its world position, then `reset` as it says.
    template <class T>
    T* Get(engine::Transform* parent, PoolReset reset, PoolCopy copy = PoolCopy::Active) {
        return As<T>(TakeUnder(parent, reset, copy));
    }

    // Hidden, detached to the scene root and back in the pool.
    void Return() { Return(PoolCopy::Hidden, PoolParent::Detach); }
    void Return(PoolCopy copy, PoolParent parent);
    // Gives back every copy of this template that is out, if the template allows it.
    void ReturnAll();

    // The T on a copy's root object; logs when a copy carries none.
    template <class T>
    static T* As(Poolable* copy) {
        if (!copy) return nullptr;
        if (T* t = copy->Object().GetComponent<T>()) return t;
        ReportMissing(*copy, engine::TypeName<T>());
        return nullptr;
    }

protected:
    Poolable() = default;
    void OnDestroy() override;

private:
    friend class ObjectPool;

    Poolable* Take(PoolCopy copy);
    Poolable* TakeUnder(engine::Transform* parent, PoolReset reset, PoolCopy copy);
    void LeavePool();
    static void ReportMissing(const Poolable& copy, const std::string& typeName);

    bool _allReturnable = true;
    int _limit = 100;
    int _identity = 0;
    bool _initialized = false;
    bool _out = false;  // kept by the pool: handed out and not yet given back
};

}  // namespace Hatchvale
