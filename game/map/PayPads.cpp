#include "game/map/PayPads.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"

namespace Hatchvale {

void PayPads::SetPad(int side, Pad pad) {
    if (side < 0 || side >= COUNT) return;
    _pads[static_cast<std::size_t>(side)] = pad;
    // A pad starts off; Tick turns it on once it has a reason to be.
    _live[static_cast<std::size_t>(side)] = true;
    Show(side, false);
}

void PayPads::Paid(bool paid) {
    _paid = paid;
    Tick();
}

void PayPads::Tick() {
    for (int side = 0; side < COUNT; ++side) {
        const ILand* across = _paid && _neighbours ? _neighbours->Side(side) : nullptr;
        Show(side, across && across->Available());
    }
}

void PayPads::Hide() {
    _paid = false;
    for (int side = 0; side < COUNT; ++side) Show(side, false);
}

void PayPads::Show(int side, bool live) {
    const auto i = static_cast<std::size_t>(side);
    if (_live[i] == live) return;
    _live[i] = live;
    if (_pads[i].trigger) _pads[i].trigger->Enabled(live);
    if (_pads[i].mark) _pads[i].mark->SetActive(live);
}

}  // namespace Hatchvale
