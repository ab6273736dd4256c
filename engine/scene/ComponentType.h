#pragma once
// Finding a component by type without walking the type information. Every concrete component
// class gets a small integer id the first time it is attached; a look-up compares that integer.
// A look-up by a base class or an interface asks the language once per (looked-up type,
// concrete type) pair and keeps the answer in a table indexed by the concrete id, so after the
// first meeting a look-up is an index and a compare, and it never allocates.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

namespace component_type {

int Next();

template <class T>
int Of() {
    static const int id = Next();
    return id;
}

// For one looked-up type: per concrete id, 0 not asked yet, 1 is a T, 2 is not.
template <class T>
struct Answers {
    static inline std::vector<std::uint8_t> known;
};

}  // namespace component_type
}  // namespace engine
