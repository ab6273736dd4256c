/*
 * Builds the touch pointer on the first request, logs that once, and hands the same object to each
 * later caller.
 */
#include "game/player/Device.h"

#include "game/core/Debugger.h"
#include "game/player/TouchPointerDevice.h"

namespace Hatchvale {

IPointerDevice& Device::Pointer() {
    static TouchPointerDevice* pointer = [] {
        static TouchPointerDevice touch;
        Debugger::Logger<DebugLogger>().Log("Pointer Device - Touch.");
        return &touch;
    }();
    return *pointer;
}

}  // namespace Hatchvale
