/*
 * Creates a T on the heap that the caller owns; T must be default-constructible.
 */
#pragma once
#include <memory>

namespace Hatchvale {

class ObjectFactory {
public:
    template <class T>
    static std::unique_ptr<T> Create() {
        return std::make_unique<T>();
    }
};

}  // namespace Hatchvale
