#pragma once
// A weak handle on a component known only by one of its interfaces (a service found under an
// interface, say): like engine::Ref, it gives null once the component's object is destroyed.
// Something that is not a component has no lifetime to watch, so a handle on it is always null.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Hatchvale {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) { Reset(target); }

    void Reset(I* target = nullptr) {
        _target = target;
        _owner.Reset(dynamic_cast<engine::Component*>(target));
    }
    bool Alive() const { return _target && _owner.Alive(); }
    I* Get() const { return Alive() ? _target : nullptr; }

private:
    I* _target = nullptr;
    engine::Ref<engine::Component> _owner;
};

}  // namespace Hatchvale
