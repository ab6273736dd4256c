#pragma once
// The service that wipes the whole preferences store at the end of a level. Owners that must
// survive a level, or fall back to their starting value, listen to OnDeleted.
#include "engine/core/Signal.h"
#include "game/core/MonoService.h"

namespace Hatchvale {

class SaveManager : public MonoService {
public:
    // Raised right after the store has been wiped.
    engine::Signal<> OnDeleted;

    // Deletes every key of the store, the game's own and any other, then raises OnDeleted.
    void Clear();

protected:
    void Initialization() override {}
};

}  // namespace Hatchvale
