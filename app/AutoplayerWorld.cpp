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

namespace Hatchvale::App {

bool AutoplayerWorld::Active(const engine::Component& component) { return component.Object().ActiveInHierarchy(); }

Harvester* AutoplayerWorld::Player(engine::Scene& scene) {
    const std::vector<engine::SceneObject*>& roots = scene.Roots();
    bool same = &scene == _scene && roots.size() == _roots.size();
    for (std::size_t i = 0; same && i < roots.size(); ++i)
        same = roots[i] == _roots[i].first && roots[i]->TreeVersion() == _roots[i].second;
    if (!same) {
        _scene = &scene;
        _roots.clear();
        _harvesters.clear();
        for (engine::SceneObject* root : roots) {
            _roots.emplace_back(root, root->TreeVersion());
            root->GetComponentsInChildren(_harvesters, true);
        }
    }
    for (Harvester* harvester : _harvesters)
        if (Active(*harvester)) return harvester;
    return nullptr;
}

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
    _lockedStates.clear();
    root.GetComponentsInChildren(portals, true);
    root.GetComponentsInChildren(harvests, true);
    for (Harvest* harvest : harvests) harvestables.push_back(harvest->Object().GetComponent<Harvestable>());
    root.GetComponentsInChildren(pickables, true);
    root.GetComponentsInChildren(pets, true);
    root.GetComponentsInChildren(exchangers, true);
    root.GetComponentsInChildren(books, true);
    for (ILand* l : map.Lands())
        if (auto* land = dynamic_cast<Land*>(l)) _lockedStates.emplace(land, land->Object().GetComponentInChildren<LandLockedState>(true));
}

LandLockedState* AutoplayerWorld::LockedStateOf(const Land& land) const {
    auto it = _lockedStates.find(&land);
    return it != _lockedStates.end() ? it->second : land.Object().GetComponentInChildren<LandLockedState>(true);
}

}  // namespace Hatchvale::App
