/*
 * Fills the progress label with the lands opened and those for sale. Update has Count redo the
 * total when the map or its land count differs, then reads the opened lands from a resource
 * balance and sets the label only if something moved.
 */
#include "game/flow/UI_LevelProgress.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/map/ILand.h"
#include "game/map/Map.h"
#include "game/ui/UI_IntLabel.h"

namespace Hatchvale {

// The lands for sale: all but the starting land and those open from the start.
void UI_LevelProgress::Count() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    const LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    const Map* map = builder ? builder->Map() : nullptr;
    _map = map ? const_cast<engine::SceneObject*>(&map->Object()) : nullptr;
    _landCount = map ? map->Lands().size() : 0;
    // Reset before the early return, so having no map leaves a total of zero.
    _forSale = 0;
    if (!map) return;
    for (const ILand* land : map->Lands())
        if (!land->StartingLand() && !land->UnlockedInstantly()) ++_forSale;
}

void UI_LevelProgress::Update() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    const LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    const Map* map = builder ? builder->Map() : nullptr;
    const bool changed = (map ? &map->Object() : nullptr) != _map.Get() || (map && map->Lands().size() != _landCount);
    if (changed) Count();
    const Resources* resources = MonoServices::Get<Resources>();
    const IResource* lands = resources && _lands ? resources->Get(_lands) : nullptr;
    // A balance of 9 with 7 lands for sale shows 7. _forSale is -1 until the first Count, and
    // std::clamp needs an upper bound no lower than its lower one.
    const int opened = std::clamp(lands ? lands->Balance() : 0, 0, std::max(0, _forSale));
    // A new map may have another total with the same number opened, so `changed` alone is enough
    // to write.
    if (!changed && opened == _opened) return;
    _opened = opened;
    if (_label) _label->Set(_opened, _forSale);
}

}  // namespace Hatchvale
