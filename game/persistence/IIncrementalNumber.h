/*
 * A counter stepped up or down and saved through an interface, its storage left to the
 * implementation.
 */
#pragma once

namespace Hatchvale {

class IIncrementalNumber {
public:
    virtual ~IIncrementalNumber() = default;
    virtual int Current() const = 0;
    virtual void Increment() = 0;
    virtual void Decrement() = 0;
    virtual void Save() = 0;
};

}  // namespace Hatchvale
