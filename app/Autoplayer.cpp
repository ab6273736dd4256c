#include "app/Autoplayer.h"

#include <cmath>
#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/MonoServices.h"
#include "game/economy/IAcquirable.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/WhileAway.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_Button.h"
#include "game/flow/Portal.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/Harvestable.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/Pickable.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/Map.h"
#include "game/persistence/IIncrementalNumber.h"

namespace Hatchvale::App {

namespace {

constexpr float SIDE = 5.0f;
constexpr int NEAR_STORE = 3;          // lands' walk away that a store is worth a detour
constexpr float STAND = 2.0f;          // from a land's centre towards the edge it pays at
constexpr int REPORT_PAUSE = 150;      // frames it looks at the report before it taps continue
constexpr float HARVEST_REACH = 1.1f;  // how far from a harvestable's centre it stops to swing at it
constexpr float DETOUR = 4.0f;         // how far off its way a pickup may lie and still be fetched

int Balance(const ResourceType* type) {
    Resources* resources = MonoServices::Get<Resources>();
    IResource* r = resources && type ? resources->Get(type) : nullptr;
    return r ? r->Balance() : 0;
}

}  // namespace

Autoplayer::Cell Autoplayer::CellOf(engine::Vec3 p) const {
    return {static_cast<int>(std::lround((p.x - _origin.x) / SIDE)),
            static_cast<int>(std::lround((p.z - _origin.z) / SIDE))};
}

engine::Vec3 Autoplayer::CentreOf(Cell c) const {
    return {_origin.x + static_cast<float>(c.x) * SIDE, 0, _origin.z + static_cast<float>(c.z) * SIDE};
}

void Autoplayer::Step() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    engine::Scene* scene = engine::Scene::Active();
    Harvester* player = scene ? _world.Player(*scene) : nullptr;
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    Map* map = builder ? builder->Map() : nullptr;
    Watch();
    if (Screens(flow, scene)) return;
    if (!flow || flow->Current() != flow->State<PlayingState>() || !player || !map || map->Lands().empty()) {
        _goal = "waiting";
        Release();
        return;
    }
    const engine::Vec3 at = player->GetTransform().Position();
    Survey(*map, *player);
    if (TapUpgrade(*scene)) return;
    std::optional<engine::Vec3> target = Decide(*map, at);
    if (target) {
        AroundBuildings(at);
        target = _path.front();
    }
    if (!target) {
        Release();
        return;
    }
    Steer(at, *target);
}

bool Autoplayer::Screens(const InGameStateManager* flow, engine::Scene* scene) {
    // The evolutions screen holds the game until it is closed.
    if (UI_Evolutions* evolutions = MonoServices::Get<UI_Evolutions>(); evolutions && evolutions->Showing()) {
        constexpr const char* CLOSING = "closing the evolutions screen";
        TapAfterPause(evolutions->Button(), CLOSING, PRESS_PAUSE);
        return true;
    }
    if (scene && Book(*scene)) return true;
    if (DailyKey* daily = scene ? _dailyKeys.FirstActive(*scene) : nullptr; daily && daily->Showing()) {
        constexpr const char* THANKS = "taking the day's key";
        TapAfterPause(daily->Button(), THANKS, PRESS_PAUSE);
        return true;
    }
    if (WhileAway* away = scene ? _whileAway.FirstActive(*scene) : nullptr; away && away->Showing()) {
        constexpr const char* READING = "reading what the nests gathered";
        TapAfterPause(away->Button(), READING, PRESS_PAUSE);
        return true;
    }
    const bool reporting = flow && flow->Current() == flow->State<ReportState>();
    // Keys are spent on chests as soon as it holds one in play; the report hides the chest button.
    if (scene && !reporting && Chests(*scene)) return true;
    const bool playing = flow && flow->Current() == flow->State<PlayingState>();
    if (scene && Wardrobe(*scene, playing)) return true;
    if (reporting) {
        UI_Report* report = scene ? _reports.FirstActive(*scene) : nullptr;
        UI_Button* button = report ? report->Object().GetComponentInChildren<UI_Button>(false) : nullptr;
        constexpr const char* REPORT = "reading the report";
        // A player looks at what the level gave (the grid's unlock animations) before going on.
        TapAfterPause(button, REPORT, REPORT_PAUSE);
        return true;
    }
    return false;
}

void Autoplayer::Survey(const Map& map, const Harvester& player) {
    // Cell (0, 0) is the land nearest the map's lower-left corner.
    _landPositions.clear();
    for (ILand* land : map.Lands()) _landPositions.push_back(land->GetPositionWithOffsetY(0));
    engine::Vec3 lowest = _landPositions.front();
    for (const engine::Vec3& p : _landPositions) {
        lowest.x = std::min(lowest.x, p.x);
        lowest.z = std::min(lowest.z, p.z);
    }
    _origin = lowest;
    int open = 0;
    for (ILand* land : map.Lands()) open += land->Available() ? 1 : 0;
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    const int level = levels ? levels->LevelNumber()->Current() : 0;
    ForgetGivenUp(level, open);
    _swinging = player.Harvesting();
    _world.Refresh(map);
    MapCells(map, player.GetTransform().Position());
    CountStores();
    CountSwing(level);
}

int Autoplayer::Grid::Index(Cell c) const {
    const int x = c.x - minX, z = c.z - minZ;
    if (x < 0 || z < 0 || x >= width || z >= height) return -1;
    return x * height + z;
}

bool Autoplayer::View::Open(Cell c) const {
    const int i = grid->Index(c);
    const Land* land = i < 0 ? nullptr : grid->lands[static_cast<std::size_t>(i)];
    return land && land->Available();
}

void Autoplayer::MapCells(const Map& map, engine::Vec3 player) {
    const Cell own = CellOf(player);
    int minX = own.x, maxX = own.x, minZ = own.z, maxZ = own.z;
    for (const engine::Vec3& p : _landPositions) {
        const Cell c = CellOf(p);
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minZ = std::min(minZ, c.z), maxZ = std::max(maxZ, c.z);
    }
    _grid.minX = minX, _grid.minZ = minZ;
    _grid.width = maxX - minX + 1, _grid.height = maxZ - minZ + 1;
    const auto cells = static_cast<std::size_t>(_grid.width) * static_cast<std::size_t>(_grid.height);
    _grid.lands.assign(cells, nullptr);
    _grid.walkable.assign(cells, -1);
    std::size_t n = 0;
    for (ILand* l : map.Lands()) {
        const auto i = static_cast<std::size_t>(_grid.Index(CellOf(_landPositions[n++])));
        _grid.walkable[i] = l->Available() ? 1 : 0;
        if (auto* land = dynamic_cast<Land*>(l)) _grid.lands[i] = land;
    }
}

std::optional<engine::Vec3> Autoplayer::Decide(const Map& map, engine::Vec3 player) {
    View view;
    view.map = &map;
    view.player = player;
    view.grid = &_grid;
    if (auto target = FetchKey(view)) return target;
    if (auto target = Portal(view)) return target;
    // A land it can pay now comes before a full store far off: on a large map with several adults
    // some store is nearly always full, and walking from nest to nest would never buy the map.
    View ahead = view;
    if (auto target = CollectStore(view, CheapestLand(ahead) ? NEAR_STORE : -1)) return target;
    if (auto target = PayPet(view)) return target;
    if (auto target = Lands(view)) return target;
    if (auto target = BuyUpgrade(view)) return target;
    if (auto target = Exchange(view)) return target;
    if (auto target = VisitBook(view)) return target;
    if (auto target = Harvest(view)) return target;
    _goal = "nothing to do";
    return std::nullopt;
}

// The portal, once its land is open.
std::optional<engine::Vec3> Autoplayer::Portal(View& view) {
    for (Hatchvale::Portal* portal : _world.portals) {
        if (!AutoplayerWorld::Active(*portal)) continue;
        engine::Vec3 p = portal->GetTransform().Position();
        if (!view.Open(CellOf(p))) continue;
        std::optional<std::vector<engine::Vec3>> path = PathTo(view.player, CellOf(p));
        if (!path) continue;
        _goal = "portal";
        _stopWithin = REACHED * 0.5f;
        path->push_back(p);
        _path = std::move(*path);
        return _path.front();
    }
    return std::nullopt;
}

// The cheapest land it can pay, from an open land beside it; what it cannot pay yet tells it
// which resources to gather, and a dragon-priced land beside an open one how many dragon kinds
// to raise.
std::optional<engine::Vec3> Autoplayer::Lands(View& view) {
    std::optional<std::vector<engine::Vec3>> bestPath = CheapestLand(view);
    if (!bestPath) return std::nullopt;
    _goal = "buying";
    _stopWithin = REACHED * 0.5f;
    _path = std::move(*bestPath);
    Detour(view.player);
    return _path.front();
}

// The way to the cheapest land it can pay now, noting in `view` what the others still need.
std::optional<std::vector<engine::Vec3>> Autoplayer::CheapestLand(View& view) {
    const Cell directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int best = 0;
    std::vector<engine::Vec3> bestPath;
    // Cell by cell in (x, z) order, as the choice between equal prices has always been made.
    for (int x = 0; x < _grid.width; ++x)
        for (int z = 0; z < _grid.height; ++z) {
            Land* land = _grid.lands[static_cast<std::size_t>(x * _grid.height + z)];
            if (!land) continue;
            const std::pair<int, int> key{x + _grid.minX, z + _grid.minZ};
            if (land->Available()) continue;
            bool beside = false;
            for (Cell d : directions) beside |= view.Open({key.first + d.x, key.second + d.z});
            LandLockedState* state = _world.LockedStateOf(*land);
            IAcquirable* purchase = state ? state->Acquirable() : nullptr;
            if (!purchase) continue;
            if (purchase->Type() != AcquireType::Resource) {
                // Raised dragons open it by themselves; nothing to stand at.
                if (beside) view.dragonsWanted = std::max(view.dragonsWanted, purchase->Owed());
                continue;
            }
            const int have = Balance(state->Resource());
            const int owed = purchase->Owed();
            const bool counts = state->Resource() && state->Resource()->engine::DataAsset::Name() == "UnlockedLands";
            if (!counts && beside && have < owed) {
                view.wanted.push_back(state->Resource());
                view.Owe(state->Resource(), owed);
            }
            if (counts ? have < purchase->Required() : have < owed || owed <= 0) continue;
            const int cost = counts ? 0 : owed;
            std::optional<std::vector<engine::Vec3>> path = WayToEdge(view, {key.first, key.second});
            if (path && (bestPath.empty() || cost < best || (cost == best && path->size() < bestPath.size()))) {
                best = cost;
                bestPath = std::move(*path);
            }
        }
    if (bestPath.empty()) return std::nullopt;
    return bestPath;
}

// The shortest way onto the edge of `land` from an open land beside it, the first side in order
// among equal ones; none when no side is open and reachable.
std::optional<std::vector<engine::Vec3>> Autoplayer::WayToEdge(View& view, Cell land) {
    const Cell directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::optional<std::vector<engine::Vec3>> shortest;
    for (Cell d : directions) {
        const Cell from{land.x + d.x, land.z + d.z};
        if (!view.Open(from)) continue;
        std::optional<std::vector<engine::Vec3>> path = PathTo(view.player, from);
        if (!path) continue;
        path->push_back(CentreOf(from) + engine::Vec3{static_cast<float>(-d.x), 0, static_cast<float>(-d.z)} * STAND);
        if (!shortest || path->size() < shortest->size()) shortest = std::move(path);
    }
    return shortest;
}

// The nearest harvestable that pays something wanted (or anything at all).
std::optional<engine::Vec3> Autoplayer::Harvest(View& view) {
    float nearest = 0;
    std::vector<engine::Vec3> harvestPath;
    const ResourceType* pays = nullptr;
    for (int pass = 0; pass < 2 && harvestPath.empty(); ++pass) {
        for (std::size_t i = 0; i < _world.harvests.size(); ++i) {
            Hatchvale::Harvest* harvest = _world.harvests[i];
            if (!AutoplayerWorld::Active(*harvest)) continue;
            Harvestable* harvestable = _world.harvestables[i];
            if (!harvestable || !harvestable->Available()) continue;
            const bool isWanted =
                std::find(view.wanted.begin(), view.wanted.end(), harvest->Resource()) != view.wanted.end();
            if (pass == 0 && !isWanted) continue;
            const engine::Vec3 tree = harvest->GetTransform().Position();
            if (!view.Open(CellOf(tree))) continue;
            std::optional<std::vector<engine::Vec3>> path = PathTo(view.player, CellOf(tree));
            if (!path) continue;
            // It walks at the harvestable and stops short of it, facing it, so its swing reaches.
            path->push_back(tree);
            const float length = static_cast<float>(path->size()) * SIDE + engine::Vec3::Distance(view.player, tree);
            if (harvestPath.empty() || length < nearest) {
                nearest = length;
                harvestPath = std::move(*path);
                pays = harvest->Resource();
            }
        }
    }
    if (harvestPath.empty()) return std::nullopt;
    _goal = "harvesting";
    _harvesting = pays;
    // In reach but facing away (a detour can leave it so) the probe finds nothing: it keeps
    // walking at the harvestable, which turns it, until the swing starts.
    _stopWithin = _swinging ? HARVEST_REACH : REACHED * 0.5f;
    _path = std::move(harvestPath);
    Detour(view.player);
    return _path.front();
}

bool Autoplayer::WalkTo(View& view, engine::Vec3 at, const char* goal, float stopWithin) {
    std::optional<std::vector<engine::Vec3>> path = PathTo(view.player, CellOf(at));
    if (!path) return false;
    path->push_back(at);
    _path = std::move(*path);
    _goal = goal;
    _stopWithin = stopWithin;
    return true;
}

bool Autoplayer::Detour(engine::Vec3 player) {
    auto offTheWay = [&](engine::Vec3 p) {
        float nearest = engine::Vec3::Distance(player, p);
        for (const engine::Vec3& waypoint : _path) nearest = std::min(nearest, engine::Vec3::Distance(waypoint, p));
        return nearest;
    };
    const Pickable* best = nullptr;
    float bestDistance = DETOUR;
    for (const Pickable* pickable : _world.pickables) {
        if (!AutoplayerWorld::Active(*pickable) || pickable->PickedUp()) continue;
        const engine::Vec3 p = pickable->GetTransform().Position();
        if (_patience.GivenUp(p)) continue;
        const float distance = offTheWay(p);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = pickable;
        }
    }
    if (!best) return false;
    const engine::Vec3 p = best->GetTransform().Position();
    std::optional<std::vector<engine::Vec3>> path = PathTo(player, CellOf(p));
    if (!path) return false;  // on a land it cannot walk to yet
    if (!_patience.Spend(p)) return false;
    path->push_back(p);
    _path = std::move(*path);
    _goal = "picking up";
    // Into it, not beside it: the pickup is collected by walking into it.
    _stopWithin = REACHED * 0.5f;
    return true;
}

// A pickup given up on may lie on a land that has just opened, or belong to the last level.
void Autoplayer::ForgetGivenUp(int level, int open) {
    if (level != _level || open != _open) _patience.Forget();
    _level = level;
    _open = open;
}

std::string Autoplayer::Progress() const {
    std::ostringstream line;
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    line << "level " << (levels ? levels->LevelNumber()->Current() : 0);
    auto* flow = MonoServices::Get<InGameStateManager>();
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    int open = 0;
    if (Map* map = builder ? builder->Map() : nullptr)
        for (ILand* land : map->Lands()) open += land->Available() ? 1 : 0;
    line << ", " << open << " lands open";
    if (engine::AssetLibrary* assets = engine::AssetLibrary::Main())
        for (const ResourceType* type : assets->Folder<ResourceType>("Resources"))
            if (type->engine::DataAsset::Name() != "UnlockedLands")
                line << ", " << type->engine::DataAsset::Name() << " " << Balance(type);
    line << ", keys " << Wallet::Get<Keys>().Amount() << " (" << _goal << ")";
    return line.str();
}

}  // namespace Hatchvale::App
