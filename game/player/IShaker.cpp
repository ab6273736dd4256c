/*
 * Forwards a preset to the camera's shaker, or does nothing when constructed with null.
 */
#include "game/player/IShaker.h"

#include "game/player/CameraShaker.h"

namespace Hatchvale {

void DefaultShaker::Shake(const ShakePreset& preset) {
    if (_shaker) _shaker->Shake(preset);
}

}  // namespace Hatchvale
