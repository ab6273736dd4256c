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

// Whether a copy taken from a pool comes out shown, or stays hidden until its user shows it.
enum class PoolCopy : bool { Hidden, Active };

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
        return As<T>(Take(copy == PoolCopy::Active));
    }
    // Get(PoolCopy::Active), then under `parent` keeping its world position; `resetPosition` zeroes its local
    // position afterwards.
    template <class T>
    T* Get(engine::Transform* parent, bool resetPosition) {
        return As<T>(TakeUnder(parent, true, resetPosition, false));
    }
    // Get(active), then under `parent` keeping its world position; `reset` gives it local
    // position zero, scale one and no rotation.
    template <class T>
    T* Get(engine::Transform* parent, bool reset, bool active) {
        return As<T>(TakeUnder(parent, active, reset, reset));
    }

    // Hidden, detached to the scene root and back in the pool.
    void Return() { Return(false, true); }
    void Return(bool active, bool unparent);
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

    Poolable* Take(bool active);
    Poolable* TakeUnder(engine::Transform* parent, bool active, bool resetPosition, bool resetScaleAndRotation);
    void LeavePool();
    static void ReportMissing(const Poolable& copy, const std::string& typeName);

    bool _allReturnable = true;
    int _limit = 100;
    int _identity = 0;
    bool _initialized = false;
    bool _out = false;  // kept by the pool: handed out and not yet given back
};

}  // namespace Hatchvale
