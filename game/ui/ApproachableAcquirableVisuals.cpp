#include "game/ui/ApproachableAcquirableVisuals.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldPanel.h"
#include "game/economy/IAcquirable.h"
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

void ApproachableAcquirableVisuals::PinWhilePaid() {
    // Looked up once: every locked land asks every frame, and a holder keeps its panel.
    engine::SceneObject& holder = Holder();
    if (!_panel || _panelHolder != &holder) {
        _panel = holder.GetComponent<engine::WorldPanel>();
        _panelHolder = &holder;
    }
    engine::WorldPanel* panel = _panel;
    if (!panel) return;
    const IAcquirable* shown = ShownNow();
    const int owed = shown ? shown->Owed() : -1;
    if (owed >= 0 && _lastOwed >= 0 && owed < _lastOwed)
        _sincePaid = 0;
    else if (_sincePaid < PINNED_AFTER)
        _sincePaid += engine::Time::DeltaTime();
    _lastOwed = owed;
    const bool pinned = _sincePaid < PINNED_AFTER;
    if (panel->Pinned() != pinned) panel->Pinned(pinned);
}

}  // namespace Hatchvale
