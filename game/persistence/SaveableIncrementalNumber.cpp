/*
 * Keeps a counter in memory and writes it through its persistence on every step. Both constructors
 * end in Load, so the value is within bounds before a caller can read it, and the steps keep it
 * there.
 */
#include "game/persistence/SaveableIncrementalNumber.h"

#include <algorithm>
#include <utility>

#include "game/core/Debugger.h"

namespace Hatchvale {

SaveableIncrementalNumber::SaveableIncrementalNumber(IIntPersistence& persistence, std::string name, Bounds bounds)
    : _persistence(&persistence), _name(std::move(name)), _bounds(bounds) {
    Load();
}

// The pointer is read from _owned, not from the moved-from parameter; this relies on _owned being
// declared before _persistence.
SaveableIncrementalNumber::SaveableIncrementalNumber(std::unique_ptr<IIntPersistence> persistence, std::string name,
                                                     Bounds bounds)
    : _owned(std::move(persistence)), _persistence(_owned.get()), _name(std::move(name)), _bounds(bounds) {
    Load();
}

void SaveableIncrementalNumber::Load() {
    const int stored = _persistence->Load();
    // With bounds 0 to 10, a stored 12 becomes 10, is warned about and saved as 10. The minimum
    // must not exceed the maximum, as std::clamp requires.
    _current = std::clamp(stored, _bounds.minimum, _bounds.maximum);
    if (_current == stored) return;
    Debugger::Logger<WarningLogger>().Log(_name + " Is " + std::to_string(stored) + ", Outside " +
                                          std::to_string(_bounds.minimum) + " To " + std::to_string(_bounds.maximum) +
                                          ". Reading " + std::to_string(_current) + ". Must Fix.");
    Save();
}

void SaveableIncrementalNumber::Increment() {
    // Tested before the step, because adding one to INT_MAX would be undefined behaviour.
    if (_current >= _bounds.maximum) {
        Debugger::Logger<WarningLogger>().Log(_name + " Is Already " + std::to_string(_current) +
                                              ", The Highest It Can Be. Should Fix.");
    } else {
        ++_current;
    }
    // Also reached after a refused step, which writes the unchanged value again.
    Save();
}

void SaveableIncrementalNumber::Decrement() {
    if (_current <= _bounds.minimum) {
        Debugger::Logger<WarningLogger>().Log(_name + " Is Already " + std::to_string(_current) +
                                              ", The Lowest It Can Be. Should Fix.");
    } else {
        --_current;
    }
    Save();
}

void SaveableIncrementalNumber::Save() { _persistence->Save(_current); }

}  // namespace Hatchvale
