#include "game/ui/ApproachableAcquirableVisuals.h"

#include "game/map/LandNeighbours.h"
#include "game/ui/UI_Buy.h"

namespace Hatchvale {

void ApproachableAcquirableVisuals::Initialize(const ResourceType* resource, LandNeighbours& neighbours) {
    DefaultAcquirableVisuals::Initialize(resource);
    _neighbours = &neighbours;
}

void ApproachableAcquirableVisuals::Set(const std::shared_ptr<IAcquirable>& acquirable) {
    DefaultAcquirableVisuals::Set(acquirable);
    CheckAvailable();
}

void ApproachableAcquirableVisuals::CheckAvailable() {
    UI_Buy* buy = Buy();
    if (!buy) return;
    if (_neighbours && _neighbours->Available())
        buy->Show();
    else
        buy->Hide();
}

}  // namespace Hatchvale
