#pragma once
// A small integer per class, for tables indexed by class instead of hashed by its name. A class's
// key is the id the scene gives it as a component class, so a component's TypeId() is its key;
// the name is hashed once per class, where an object's run-time type must be turned into a key.
#include <typeindex>
#include <typeinfo>

#include "engine/scene/ComponentType.h"

namespace Hatchvale {

// The key of `type`: `id` the first time the class is met if the caller knows its scene id,
// else a fresh one; whatever was agreed first afterwards.
int TypeKeyOf(std::type_index type, int id = -1);

template <class T>
int TypeKey() {
    static const int key = TypeKeyOf(typeid(T), engine::component_type::Of<T>());
    return key;
}

}  // namespace Hatchvale
