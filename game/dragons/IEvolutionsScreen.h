#pragma once
// The screen that shows a newly obtained dragon, as the pet sees it: the pet holds the player
// still until the player closes it. The evolutions screen of ui offers it, and is found under it.
#include "engine/core/Signal.h"

namespace Hatchvale {

class IEvolutionsScreen {
public:
    virtual ~IEvolutionsScreen() = default;
    // Raised when the player closes the screen.
    virtual engine::Signal<>& Ended() = 0;
};

}  // namespace Hatchvale
