/*
 * Calls Deactivate on the assigned Activator when the pickable raises OnPickup; the pickable has
 * to be set before OnEnable, which is where the subscription is made.
 */
#include "game/harvest/OnPickupDisableResponse.h"

#include "game/core/Activator.h"
#include "game/harvest/Pickable.h"

namespace Hatchvale {

void OnPickupDisableResponse::OnEnable() {
    if (_pickable) _pickable->OnPickup.Subscribe(this, &OnPickupDisableResponse::OnPickup);
}

void OnPickupDisableResponse::OnDisable() {
    if (_pickable) _pickable->OnPickup.Unsubscribe(this, &OnPickupDisableResponse::OnPickup);
}

void OnPickupDisableResponse::OnPickup() {
    if (_disabler) _disabler->Deactivate();
}

}  // namespace Hatchvale
