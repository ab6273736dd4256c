/*
 * Builds the shared fallback device on first use.
 */
#include "engine/haptics/NullHapticDevice.h"

namespace engine {

HapticDevice& HapticDevice::None() {
    static NullHapticDevice none;
    return none;
}

}  // namespace engine
