#pragma once
#include <string>

#include "game/core/IState.h"

namespace Hatchvale {

// A state whose name a SaveableStateMachine remembers, so the machine resumes there at its next
// begin.
class ISaveableState : public IState {
public:
    // Unique within one machine.
    virtual const std::string& Name() const = 0;
    // Whether entering this state writes its Name.
    virtual bool Saveable() const = 0;
    // Whether a saved Name may bring the machine back into this state at begin.
    virtual bool Loadable() = 0;
};

}  // namespace Hatchvale
