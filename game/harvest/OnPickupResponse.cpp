/*
 * Ties the subclass's reaction to the time the component is enabled.
 */
#include "game/harvest/OnPickupResponse.h"

#include "game/harvest/Pickable.h"

namespace Hatchvale {

// A pickable set after this has run is not listened to until the next enable.
void OnPickupResponse::OnEnable() {
    if (_pickable) _pickable->OnPickup.Subscribe(this, &OnPickupResponse::OnPickup);
}

void OnPickupResponse::OnDisable() {
    if (_pickable) _pickable->OnPickup.Unsubscribe(this, &OnPickupResponse::OnPickup);
}

}  // namespace Hatchvale
