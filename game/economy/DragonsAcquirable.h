#pragma once
// A requirement on the number of dragon kinds raised so far; complete once it reaches Required,
// and again on every later count change that still meets it.
#include "game/core/InterfaceRef.h"
#include "game/economy/ReachedAcquirable.h"

namespace Hatchvale {

class IDragonKinds;

class DragonsAcquirable : public ReachedAcquirable {
public:
    // Reads the count now; raises nothing, even when it already meets the requirement.
    DragonsAcquirable(AcquireType type, int required);
    ~DragonsAcquirable() override;

private:
    void Check();

    InterfaceRef<IDragonKinds> _dragons;
};

}  // namespace Hatchvale
