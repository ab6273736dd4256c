/*
 * Turns the pickup signal into one Deactivate call, or nothing when no disabler is set.
 */
#include "game/harvest/OnPickupDisableResponse.h"

#include "game/core/Activator.h"

namespace Hatchvale {

void OnPickupDisableResponse::OnPickup() {
    if (_disabler) _disabler->Deactivate();
}

}  // namespace Hatchvale
