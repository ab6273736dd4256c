/*
 * Writes the level badge and the portal's goal line. Update looks the portal's land up again when
 * the map or its land count differs, gathers four figures, and calls Describe for a new text only
 * if one of them moved. FindPortal and Update share the recorded map, land count and portal
 * pointers.
 */
#include "game/flow/UI_LevelGoal.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/MonoServices.h"
#include "game/economy/AcquireType.h"
#include "game/economy/IAcquirable.h"
#include "game/economy/OwnedAcquirable.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Portal.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/Map.h"

namespace Hatchvale {

// The pointers are dropped first, so none survives from an earlier map when the search finds
// nothing.
void UI_LevelGoal::FindPortal() {
    _portalLand = nullptr;
    _portalState = nullptr;
    auto* flow = MonoServices::Get<InGameStateManager>();
    const LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    const Map* map = builder ? builder->Map() : nullptr;
    // Recorded even if no land has a portal, or Update would search again every frame.
    _map = map ? const_cast<engine::SceneObject*>(&map->Object()) : nullptr;
    _landCount = map ? map->Lands().size() : 0;
    if (!map) return;
    for (ILand* land : map->Lands()) {
        auto* owner = dynamic_cast<Land*>(land);
        if (!owner || !owner->Object().GetComponentInChildren<Portal>(true)) continue;
        _portalLand = owner;
        // May be null, in which case an unopened portal has an empty goal line.
        _portalState = owner->Object().GetComponentInChildren<LandLockedState>(true);
        return;
    }
}

// An open portal is answered before the purchase is looked at, so it needs no locked state.
std::string UI_LevelGoal::Describe() const {
    if (!_portalLand) return "";
    if (_portalLand->Available()) return "Portal open: walk in!";
    const IAcquirable* purchase = _portalState ? _portalState->Acquirable() : nullptr;
    if (!purchase) return "";
    // What is done is the difference: with 9 required and 2 owed, the line reads "open 7 / 9
    // lands".
    const int owed = purchase->Owed(), required = purchase->Required();
    if (purchase->Type() == AcquireType::Dragons)
        return "Portal: raise " + std::to_string(required) + " dragon kinds (" + std::to_string(required - owed) +
               " so far)";
    if (dynamic_cast<const OwnedAcquirable*>(purchase))
        return "Portal: open " + std::to_string(required - owed) + " / " + std::to_string(required) + " lands";
    // _portalState can't be null here, because the purchase came from it.
    const ResourceType* kind = _portalState->Resource();
    return "Portal: " + std::to_string(owed) + " " + (kind ? kind->engine::DataAsset::Name() : std::string("more"));
}

void UI_LevelGoal::Update() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    const LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    const Map* map = builder ? builder->Map() : nullptr;
    // A map's lands are made a moment after the map itself.
    if ((map ? &map->Object() : nullptr) != _map.Get() || (map && map->Lands().size() != _landCount)) FindPortal();

    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const int level = levels && levels->LevelNumber() ? levels->LevelNumber()->Current() : LevelManager::FIRST;
    const IAcquirable* purchase = _portalState ? _portalState->Acquirable() : nullptr;
    // -1 stands for no purchase, which keeps it apart from one with nothing owed.
    const std::array<int, 4> figures{level, _portalLand && _portalLand->Available() ? 1 : 0,
                                     purchase ? purchase->Owed() : -1, purchase ? purchase->Required() : -1};
    // _shown starts as all -1 and the open flag is 0 or 1, so the first frame always writes.
    if (figures == _shown) return;
    // Compared before _shown is overwritten below; the other order would never update the badge.
    if (_badge && figures[0] != _shown[0]) _badge->Value("Level " + std::to_string(level));
    _shown = figures;
    if (_goal) _goal->Value(Describe());
}

}  // namespace Hatchvale
