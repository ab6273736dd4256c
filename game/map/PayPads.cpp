/*
 * Switches each pad by whether the purchase is paid on pads and the land across its edge is open.
 * Paid, Tick and Hide all go through Show, which acts only on a change.
 */
#include "game/map/PayPads.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"

namespace Hatchvale {

void PayPads::SetPad(int side, Pad pad) {
    if (side < 0 || side >= COUNT) return;
    _pads[static_cast<std::size_t>(side)] = pad;
    // A pad takes no payment before its land begins. Its mark stays shown until the land is
    // initialized, so that the map's theme, which reaches only what is shown, colours it.
    if (pad.trigger) pad.trigger->Enabled(false);
    // Recorded as live although the trigger is off, because the mark is showing; otherwise the
    // first Show(side, false) would return early and leave the mark up.
    _live[static_cast<std::size_t>(side)] = true;
    ++_changes;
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
    // Cleared first, so a later Tick keeps the pads off.
    _paid = false;
    for (int side = 0; side < COUNT; ++side) Show(side, false);
}

bool PayPads::Nearest(engine::Vec3 from, engine::Vec3& at) const {
    bool found = false;
    float best = 0;
    for (std::size_t i = 0; i < _pads.size(); ++i) {
        if (!_live[i] || !_pads[i].mark) continue;
        const engine::Vec3 p = _pads[i].mark->GetTransform().Position();
        const float d = engine::Vec3::Distance(p, from);
        // Strictly nearer wins: at distances 3, 2 and 2 the second pad is kept. `at` is untouched
        // when none is found.
        if (!found || d < best) {
            found = true;
            best = d;
            at = p;
        }
    }
    return found;
}

bool PayPads::AnyLive() const {
    for (std::size_t i = 0; i < _pads.size(); ++i)
        if (_live[i] && _pads[i].mark) return true;
    return false;
}

void PayPads::Show(int side, bool live) {
    const auto i = static_cast<std::size_t>(side);
    // Keeps _changes counting real switches, not frames.
    if (_live[i] == live) return;
    _live[i] = live;
    ++_changes;
    if (_pads[i].trigger) _pads[i].trigger->Enabled(live);
    if (_pads[i].mark) _pads[i].mark->SetActive(live);
}

}  // namespace Hatchvale
