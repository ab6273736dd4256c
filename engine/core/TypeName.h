#pragma once
// Full, namespace-qualified class names for messages ("Hatchvale::LevelManager").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The demangled name of a run-time type; cached, so repeated calls do not allocate.
const std::string& TypeNameOf(const char* mangledName);
inline const std::string& TypeName(const std::type_info& type) { return TypeNameOf(type.name()); }
inline const std::string& TypeName(std::type_index type) { return TypeNameOf(type.name()); }

template <class T>
const std::string& TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
