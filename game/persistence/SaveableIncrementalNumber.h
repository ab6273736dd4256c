#pragma once
// A saved counter. It loads once when built; from then on Current() is authoritative and every
// change is written through at once. It never leaves its bounds: a stored value outside them
// (an edited or damaged store) loads as the nearest bound and is written back at once, and a
// step past a bound is refused, each with a warning, so the counter never overflows.
#include <climits>
#include <memory>
#include <string>

#include "game/persistence/IIncrementalNumber.h"
#include "game/persistence/IIntPersistence.h"

namespace Hatchvale {

// The values a saved counter may hold, both included.
struct CounterBounds {
    int minimum = INT_MIN;
    int maximum = INT_MAX;
};

class SaveableIncrementalNumber : public IIncrementalNumber {
public:
    using Bounds = CounterBounds;

    // Borrows the persistence, which must outlive the counter. `name` is what warnings call it.
    explicit SaveableIncrementalNumber(IIntPersistence& persistence, std::string name = "Saved Number",
                                       Bounds bounds = {});
    // Owns the persistence.
    explicit SaveableIncrementalNumber(std::unique_ptr<IIntPersistence> persistence, std::string name = "Saved Number",
                                       Bounds bounds = {});

    int Current() const override { return _current; }
    void Increment() override;
    void Decrement() override;
    void Save() override;

private:
    void Load();

    std::unique_ptr<IIntPersistence> _owned;
    IIntPersistence* _persistence;
    std::string _name;
    Bounds _bounds;
    int _current = 0;
};

}  // namespace Hatchvale
