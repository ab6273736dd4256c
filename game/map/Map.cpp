#include "game/map/Map.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/core/Debugger.h"
#include "game/core/ListExtensions.h"
#include "game/map/ChangeableTheme.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/map/LandUnlocked.h"

namespace Hatchvale {

void Map::SetTheme(const Theme* theme) {
    _theme = theme;
    for (ChangeableTheme* changeable : Object().GetComponentsInChildren<ChangeableTheme>(false))
        changeable->UpdateTheme(theme);
}

void Map::Initialize() {
    _diameter = _radius * 2;
    if (!(_diameter > 0)) {
        // Dividing by a zero or negative cell would give no meaningful grid at all.
        Debugger::Logger<WarningLogger>().Log(
            "Map :: " + Object().Name() + " has a cell radius of " + std::to_string(_radius) + ". Must Fix.",
            &Object());
        _gridSizeX = _gridSizeY = 0;
        return;
    }
    _gridSizeX = static_cast<int>(std::nearbyint(_worldSize.x / _diameter));
    _gridSizeY = static_cast<int>(std::nearbyint(_worldSize.y / _diameter));
    CreateGrid();
}

engine::Vec3 Map::CellCentre(int i, int j) const {
    return {_position.x - _worldSize.x * 0.5f + _diameter * static_cast<float>(i) + _radius, _position.y,
            _position.z - _worldSize.y * 0.5f + _diameter * static_cast<float>(j) + _radius};
}

void Map::CreateGrid() {
    if (_gridSizeX <= 0 || _gridSizeY <= 0) return;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Main();
    if (!world) {
        Debugger::Logger<WarningLogger>().Log("Map :: there is no physics world to probe. Must Fix.", &Object());
        return;
    }
    std::vector<engine::Collider*> hits;
    hits.reserve(16);
    const float half = PROBE_SHARE * _radius;
    for (int i = 0; i < _gridSizeX; ++i) {
        for (int j = 0; j < _gridSizeY; ++j) {
            const engine::Vec3 centre = CellCentre(i, j);
            if (world->OverlapBox(centre, engine::Vec3{half, half, half}, hits) == 0) continue;
            ILand* found = nullptr;
            for (engine::Collider* hit : hits)
                if ((found = hit->Object().GetComponent<ILand>())) break;
            if (found) {
                _lands.push_back(found);
                found->Initialize(i * _gridSizeY + j);
            } else if (_empty) {
                engine::SceneObject& filler = GetScene().Instantiate(*_empty, _holder);
                filler.GetTransform().Position(centre);
                // The map was themed before its grid existed; a filler takes the theme as it comes.
                if (_theme)
                    for (ChangeableTheme* changeable : filler.GetComponentsInChildren<ChangeableTheme>(false))
                        changeable->UpdateTheme(_theme);
            } else {
                Debugger::Logger<WarningLogger>().Log(
                    "Map :: " + Object().Name() + " has no filler for a cell without a land. Must Fix.", &Object());
            }
        }
    }
}

void Map::Begin() {
    for (ILand* land : _lands) land->Begin();
}

// Only an open land and a locked one next to an open land have anything to do in a tick (pets to
// raise; pads, payments and a tag): a locked land with no open neighbour can neither be paid nor
// show its price. The list of those awake is made again when any land opens or closes, so a frame
// costs what is going on, not the size of the map; the lands still tick in the map's order, as if
// every land ticked.
void Map::Tick() {
    if (_awakeFor != LandUnlocked::Changes() || _awakeLands != _lands.size()) {
        FindAwake();
        // Every land ticks on the frame the list is first made, so each settles its pads and tag.
        for (ILand* land : _lands) land->Tick();
        return;
    }
    for (std::size_t i = 0; i < _awake.size();) {
        const std::size_t index = _awake[i].first;
        _awake[i].second->Tick();
        ++i;
        if (_awakeFor == LandUnlocked::Changes()) continue;
        // A land opened in its tick: its neighbours wake now, and those after it in the map's
        // order tick in this frame still.
        FindAwake();
        i = static_cast<std::size_t>(
            std::upper_bound(_awake.begin(), _awake.end(), index,
                             [](std::size_t at, const auto& entry) { return at < entry.first; }) -
            _awake.begin());
    }
}

void Map::FindAwake() {
    _awakeFor = LandUnlocked::Changes();
    _awakeLands = _lands.size();
    _awake.clear();
    for (std::size_t i = 0; i < _lands.size(); ++i)
        if (_lands[i]->Available() || _lands[i]->Neighbours().Available()) _awake.emplace_back(i, _lands[i]);
}

engine::Vec3 Map::GetStartingPosition() const {
    for (const ILand* land : _lands)
        if (land->StartingLand()) return land->GetPositionWithOffsetY(0);
    Debugger::Logger<DebugLogger>().Log("There is no default starting land. Should Fix.", &Object());
    return engine::Vec3::Zero();
}

engine::Vec3 Map::GetRandomPosition(float offsetY, float target, engine::Vec3 position) {
    ListExtensions::Shuffle(_lands);
    _awakeLands = 0;  // the lands tick in their new order from the next frame on
    for (const ILand* land : _lands) {
        const engine::Vec3 candidate = land->GetPositionWithOffsetY(offsetY);
        if (engine::Vec3::Distance(candidate, position) >= target) return candidate;
    }
    Debugger::Logger<WarningLogger>().Log("Such Map Position Couldn't Be Found. Must Fix. Returning Vector3.Zero",
                                          &Object());
    return engine::Vec3::Zero();
}

}  // namespace Hatchvale
