#include "game/ui/ApproachableAcquirableVisuals.h"

#include "engine/scene/SceneObject.h"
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
    const bool reachable = _neighbours && _neighbours->Available();
    // A hidden tag need not follow its land across the screen: its own holder (with the panel
    // that places it every frame) rests until the land can be reached. A big map holds
    // thousands of those.
    if (engine::SceneObject& holder = Holder(); &holder != &Object()) holder.SetActive(reachable);
    if (reachable)
        buy->Show();
    else
        buy->Hide();
}

}  // namespace Hatchvale
