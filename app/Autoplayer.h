#pragma once
// Plays the game the way a finger would: it reads the game's public state (balances, lands and
// their prices, what stands on them) and pushes touch events into the input queue, nothing else.
// In order of preference it fetches a key lying on an open land, walks into the open portal,
// collects a dragon's full store, pays an egg or a baby's evolution it can afford, buys the
// cheapest land it can pay from its edge, buys a yield upgrade for the resource it harvests most
// when that does not put off its next purchase, trades at an exchanger when that helps the next
// purchase, looks into the dragon book once a level, and otherwise harvests what its next
// purchase needs. Holding a key, it opens the reward screen and taps closed chests until its keys
// are spent. Screens that stop play (the evolutions screen, the chests, the report) are closed
// with a tap on their button; it never opens the settings. A pickup lying on an open land close
// to its way is worth the detour: it fetches that first.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayerWorld.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "app/Patience.h"
#include "engine/core/Math.h"

namespace engine {
class Scene;
}

namespace Hatchvale {
class Dragon;
class Dragons;
class Harvester;
class InGameStateManager;
class Land;
class Map;
class ResourceType;
class ResourceMultiplierUpgrade;
class UI_Book;
class UI_Button;
class DailyKey;
class WhileAway;
class UI_Report;
class UI_Rewards;
class UI_RewardsButton;
class UI_Upgrades;
class UI_Wardrobe;
class Skin;
}  // namespace Hatchvale

namespace Hatchvale::App {

class Autoplayer {
public:
    Autoplayer() = default;
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    // Pushes this frame's touch events; call before the frame runs.
    void Step();
    // One line: the level, the lands open and the balances.
    std::string Progress() const;
    // One line: what it did with dragons over the run.
    std::string DragonSummary() const;
    const std::string& Goal() const { return _goal; }
    // Pickups it has given up on; a land opening or a new level may bring them in reach again.
    std::size_t GivenUp() const { return _patience.GivenUpCount(); }

    int EggsHatched() const { return _hatched; }
    int BabiesEvolved() const { return _evolved; }
    int StoresCollected() const { return _collected; }
    int ChestsOpened() const { return _chests; }
    int UpgradesBought() const { return _upgrades; }
    int SkinsBought() const { return _skinsBought; }
    int KeysBought() const { return _keysBought; }
    int Trades() const { return _trades; }
    static constexpr int GEMS_KEPT = UI_KeyUsedProcessor::KEY_PRICE;  // gems a skin purchase leaves, for a key

private:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    // The lands by cell this step, over the smallest rectangle that holds them and the player.
    // Where two lands share a cell the later one in the map's list counts, as a map keyed by
    // cell would keep it.
    struct Grid {
        int minX = 0, minZ = 0, width = 0, height = 0;
        std::vector<Land*> lands;           // per cell, null where there is none
        std::vector<std::int8_t> walkable;  // per cell: -1 no land, 0 closed, 1 open
        int Index(Cell c) const;            // -1 outside
    };
    // What the map is made of this step: the lands by cell and the resources its next purchases need.
    struct View {
        const Map* map = nullptr;
        engine::Vec3 player{};
        const Grid* grid = nullptr;
        std::vector<const ResourceType*> wanted;
        int dragonsWanted = 0;  // kinds still to raise for a dragon-priced land beside an open one
        // Its next purchase: of what it cannot pay yet, the one it is nearest to paying.
        const ResourceType* nextType = nullptr;
        int nextOwed = 0;
        int nextMissing = 0;
        void Owe(const ResourceType* type, int amount);
        bool Open(Cell c) const;
    };

    // Screens that stop play, closed with a tap; true when one took this step.
    bool Screens(const InGameStateManager* flow, engine::Scene* scene);
    // What the map is made of this step: its cells, the level's pickups given up, what is stored
    // and what is being harvested.
    void Survey(const Map& map, const Harvester& player);
    std::optional<engine::Vec3> Decide(const Map& map, engine::Vec3 player);
    std::optional<engine::Vec3> Portal(View& view);
    std::optional<engine::Vec3> Lands(View& view);
    std::optional<std::vector<engine::Vec3>> CheapestLand(View& view);
    std::optional<std::vector<engine::Vec3>> WayToEdge(View& view, Cell land);
    std::optional<engine::Vec3> Harvest(View& view);
    // Dragons, exchangers and the book.
    // A full store, within a walk of `nearCells` lands from the player unless that is -1.
    std::optional<engine::Vec3> CollectStore(View& view, int nearCells = -1);
    std::optional<engine::Vec3> PayPet(View& view);
    std::optional<engine::Vec3> Exchange(View& view);
    std::optional<engine::Vec3> VisitBook(View& view);
    bool Book(engine::Scene& scene);  // true when the open book took this step
    // Chests and upgrades.
    bool Chests(engine::Scene& scene);  // true when the reward screen took this step
    // Skins: true when the wardrobe took this step.
    bool Wardrobe(engine::Scene& scene, bool playing);
    Skin* SkinToBuy() const;
    std::optional<engine::Vec3> FetchKey(View& view);
    std::optional<engine::Vec3> BuyUpgrade(View& view);
    bool TapUpgrade(engine::Scene& scene);  // true when the upgrade panel took this step
    void CountSwing(int level);
    const ResourceType* MostHarvested() const;
    // Walks to `at` on the open land `cell` and stops there; false when no way leads there.
    static constexpr float REACHED = 0.35f;  // close enough to a waypoint
    static constexpr int PRESS_PAUSE = 30;   // frames before a tap, and between two taps
    // Close enough to a building to stand in it: against its solid core.
    static constexpr float BUILDING_REACH = 1.15f;
    bool WalkTo(View& view, engine::Vec3 at, const char* goal, float stopWithin = 0.175f);
    // A waypoint at the middle of a land whose building stands there moves to the land's side:
    // the building's core is solid.
    void AroundBuildings(engine::Vec3 player);
    void CountStores();
    void Watch();
    void Unlocked(Dragon& dragon);

    // Puts a pickup near the player or near the planned path in front of the path, if one lies
    // on an open land; true when it did.
    bool Detour(engine::Vec3 player);
    void MapCells(const Map& map, engine::Vec3 player);
    std::optional<std::vector<engine::Vec3>> PathTo(engine::Vec3 from, Cell goal);
    Cell CellOf(engine::Vec3 p) const;
    engine::Vec3 CentreOf(Cell c) const;
    engine::Vec2 FingerDown() const;
    void Steer(engine::Vec3 from, engine::Vec3 to);
    void Release();
    // A finger taps the button: down in one step, up in the next, with a pause between taps.
    void Tap(const UI_Button& button, const char* goal);
    // On a screen that has just come up: the walking finger lifts first, and the tap on `button`
    // comes `pause` frames later, as a player's would.
    void TapAfterPause(const UI_Button* button, const char* goal, int pause);
    void ForgetGivenUp(int level, int open);

    AutoplayerWorld _world;  // what stands on the map, gathered when the tree changes
    // The screens it reads, found as the scene's first active one without walking the scene.
    SceneList<UI_Book> _bookScreens;
    SceneList<UI_Rewards> _rewardScreens;
    SceneList<UI_RewardsButton> _rewardButtons;
    SceneList<UI_Upgrades> _upgradePanels;
    SceneList<UI_Wardrobe> _wardrobes;
    SceneList<UI_Report> _reports;
    SceneList<DailyKey> _dailyKeys;
    SceneList<WhileAway> _whileAway;
    Grid _grid;
    std::vector<engine::Vec3> _landPositions;  // this step, in the map's order
    std::vector<int> _came, _frontier;         // the path search's own room, kept between steps
    engine::Vec3 _origin{};                    // world position of cell (0, 0)
    std::vector<engine::Vec3> _path;
    std::string _goal = "waiting";
    float _stopWithin = 0.2f;  // how close to the last waypoint is close enough
    bool _down = false;
    engine::Vec3 _lastAt{};   // where it stood last step, to notice a stop
    int _stuck = 0;           // steps stopped with the finger down
    int _sidestep = 0;        // steps left to walk sideways
    float _side = 1;          // which way it stepped aside last
    engine::Vec2 _pressAt{};  // where the finger went down last, walking or tapping
    int _wait = 0;
    bool _swinging = false;  // the character swings at something this step
    // The pickup being fetched and for how many steps; one it cannot reach is left alone.
    // Steps it spends on one pickup or key before it gives up on it.
    static constexpr int PICKUP_PATIENCE = 60 * 20;
    Patience _patience{PICKUP_PATIENCE};
    int _level = -1;  // the level and lands open when it last gave up, to know when to retry
    int _open = -1;

    // Dragons it has raised, and the stores it has seen emptied, over the whole run.
    Dragons* _dragons = nullptr;
    int _hatched = 0;
    int _evolved = 0;
    int _collected = 0;
    std::vector<std::pair<const void*, int>> _stores;  // a store and what it held last step
    int _bookLevel = -1;                               // the level whose book it has looked into
    int _bookSteps = 0;                                // steps spent reading the book
    const void* _exchanger = nullptr;                  // the exchanger it is trading at

    // Chests opened and upgrades bought over the run; what it harvests this level, by resource,
    // in steps spent swinging.
    int _chests = 0;
    int _upgrades = 0;
    int _skinsBought = 0;
    int _keysBought = 0;
    int _trades = 0;               // walks to an exchanger to trade  // taps on the key offer, counted at each
    Skin* _skin = nullptr;         // the skin it opened the wardrobe for
    const void* _chest = nullptr;  // the chest it tapped last
    int _chestWait = 0;            // steps left while an opened chest plays out
    const ResourceMultiplierUpgrade* _upgrade = nullptr;  // the upgrade it walks to buy
    int _upgradeCost = 0;                                 // its price when it went to buy it
    const ResourceType* _harvesting = nullptr;
    std::vector<std::pair<const ResourceType*, int>> _harvested;
    int _harvestLevel = -1;
};

}  // namespace Hatchvale::App
