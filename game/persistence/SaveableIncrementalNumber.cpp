#include "game/persistence/SaveableIncrementalNumber.h"

#include <utility>

namespace Hatchvale {

SaveableIncrementalNumber::SaveableIncrementalNumber(IIntPersistence& persistence)
    : _persistence(&persistence), _current(persistence.Load()) {}

SaveableIncrementalNumber::SaveableIncrementalNumber(std::unique_ptr<IIntPersistence> persistence)
    : _owned(std::move(persistence)), _persistence(_owned.get()), _current(_persistence->Load()) {}

void SaveableIncrementalNumber::Increment() {
    ++_current;
    Save();
}

void SaveableIncrementalNumber::Decrement() {
    --_current;
    Save();
}

void SaveableIncrementalNumber::Save() { _persistence->Save(_current); }

}  // namespace Hatchvale
