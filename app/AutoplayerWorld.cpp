/*
 * Fills flat lists with the components found under a map's root object, inactive ones included.
 * Refresh compares the map's address and the root's tree version with those of the last gathering
 * and returns early when both match; otherwise it empties and refills every list and the table of
 * locked states together. LockedStateOf then answers from that table.
 */
#include "app/AutoplayerWorld.h"

#include "engine/scene/Scene.h"
#include "game/dragons/Pet.h"
#include "game/economy/Exchanger.h"
#include "game/flow/Portal.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/Harvestable.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/Pickable.h"
#include "game/map/BookBuilding.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/Map.h"
#include "game/economy/Upgrades.h"

namespace Hatchvale::App {

bool AutoplayerWorld::Active(const engine::Component& component) { return component.Object().ActiveInHierarchy(); }

Harvester* AutoplayerWorld::Player(engine::Scene& scene) { return _players.FirstActive(scene); }

void AutoplayerWorld::Refresh(const Map& map) {
    const engine::SceneObject& root = map.Object();
    const std::uint64_t version = root.TreeVersion();
    if (&map == _map && version == _treeVersion) return;
    _map = &map;
    _treeVersion = version;
    ++_gathered;
    portals.clear();
    harvests.clear();
    harvestables.clear();
    pickables.clear();
    pets.clear();
    exchangers.clear();
    books.clear();
    upgrades.clear();
    _lockedStates.clear();
    root.GetComponentsInChildren(portals, true);
    root.GetComponentsInChildren(harvests, true);
    // A harvest without a Harvestable still pushes its null, so harvestables[i] stays paired with
    // harvests[i].
    for (Harvest* harvest : harvests) harvestables.push_back(harvest->Object().GetComponent<Harvestable>());
    root.GetComponentsInChildren(pickables, true);
    root.GetComponentsInChildren(pets, true);
    root.GetComponentsInChildren(exchangers, true);
    root.GetComponentsInChildren(books, true);
    root.GetComponentsInChildren(upgrades, true);
    for (ILand* l : map.Lands())
        if (auto* land = dynamic_cast<Land*>(l))
            _lockedStates.emplace(land, land->Object().GetComponentInChildren<LandLockedState>(true));
}

LandLockedState* AutoplayerWorld::LockedStateOf(const Land& land) const {
    auto it = _lockedStates.find(&land);
    // A null kept in the table is an answer as well and costs no search; a land the table does not
    // hold is searched on the spot.
    return it != _lockedStates.end() ? it->second : land.Object().GetComponentInChildren<LandLockedState>(true);
}

}  // namespace Hatchvale::App
