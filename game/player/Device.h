#pragma once
// Holds the one pointer the game reads. It is made the first time it is asked for and never
// replaced, so every reader in a frame sees the same device.
#include "game/player/IPointerDevice.h"

namespace Hatchvale {

class Device {
public:
    static IPointerDevice& Pointer();
};

}  // namespace Hatchvale
