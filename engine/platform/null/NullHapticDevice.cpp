/*
 * One shared instance, built on the first call, serves every caller.
 */
#include "engine/platform/null/NullHapticDevice.h"

namespace engine {

HapticDevice& HapticDevice::None() {
    static NullHapticDevice none;
    return none;
}

}  // namespace engine
