#pragma once
// A saved counter. It loads once when built; from then on Current() is authoritative and every
// change is written through at once.
#include <memory>

#include "game/persistence/IIncrementalNumber.h"
#include "game/persistence/IIntPersistence.h"

namespace Hatchvale {

class SaveableIncrementalNumber : public IIncrementalNumber {
public:
    // Borrows the persistence, which must outlive the counter.
    explicit SaveableIncrementalNumber(IIntPersistence& persistence);
    // Owns the persistence.
    explicit SaveableIncrementalNumber(std::unique_ptr<IIntPersistence> persistence);

    int Current() const override { return _current; }
    void Increment() override;
    void Decrement() override;
    void Save() override;

private:
    std::unique_ptr<IIntPersistence> _owned;
    IIntPersistence* _persistence;
    int _current;
};

}  // namespace Hatchvale
