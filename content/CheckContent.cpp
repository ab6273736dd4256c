#include "content/CheckContent.h"

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "content/AssetKinds.h"
#include "content/ContentLibrary.h"
#include "content/LayoutCheck.h"
#include "content/ResourceUseCheck.h"
#include "content/MapLayout.h"
#include "content/Recipes.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/dragons/Skins.h"
#include "game/economy/Resources.h"
#include "game/persistence/SaveManager.h"
#include "game/flow/MapLevel.h"
#include "game/flow/Portal.h"
#include "game/map/Land.h"
#include "game/map/Map.h"

namespace Hatchvale::Content {

namespace {

// Goes back from a level to its layout by name: the layout X makes the template "Map_X". Null
// means that no layout made the level's map, and the price is then printed as unknown.
const MapLayout* LayoutOf(const ContentLibrary& content, const MapLevel& level) {
    for (const MapLayout* layout : content.Layouts())
        if (MAP_PREFIX + layout->engine::DataAsset::Name() == level.MapTemplate) return layout;
    return nullptr;
}

std::string TotalPrice(const MapLayout& layout) {
    std::map<std::string, long long> totals;
    for (const std::string& row : layout.Rows)
        for (char symbol : row) {
            const LegendEntry* e = layout.Find(symbol);
            if (!e || e->Land != LandKind::Locked) continue;
            switch (e->Price.Kind) {
                case PriceKind::Resource:
                    totals[e->Price.Resource->engine::DataAsset::Name()] += e->Price.Amount;
                    break;
                case PriceKind::Lands:
                    totals["lands to open"] = std::max<long long>(totals["lands to open"], e->Price.Amount);
                    break;
                case PriceKind::Dragons:
                    totals["dragons"] = std::max<long long>(totals["dragons"], e->Price.Amount);
                    break;
            }
        }
    std::ostringstream text;
    bool first = true;
    for (const auto& [what, amount] : totals) {
        text << (first ? "" : ", ") << what << " " << amount;
        first = false;
    }
    return first ? "free" : text.str();
}

// The check keeps the balances it sets up in a store of its own, so it never touches a save,
// and reads the kinds of balance from the library it checks, whatever the caller had set up;
// it gives the previous store and library back however it ends.
class CheckStore {
public:
    explicit CheckStore(engine::AssetLibrary& assets)
        : _previous(engine::PreferencesStore::Main()),
          _previousAssets(engine::AssetLibrary::Main()),
          _store(engine::PreferencesStore::InMemory()) {
        engine::PreferencesStore::SetMain(_store.get());
        engine::AssetLibrary::SetMain(&assets);
    }
    ~CheckStore() {
        engine::PreferencesStore::SetMain(_previous);
        engine::AssetLibrary::SetMain(_previousAssets);
    }
    CheckStore(const CheckStore&) = delete;
    CheckStore& operator=(const CheckStore&) = delete;

private:
    engine::PreferencesStore* _previous;
    engine::AssetLibrary* _previousAssets;
    std::unique_ptr<engine::PreferencesStore> _store;
};

}  // namespace

void CheckAssets(const ContentLibrary& content) {
    CheckAssetKinds(content.Assets(), content.Root());
    for (const MapLayout* layout : content.Layouts())
        CheckLayoutCanBePlayed(*layout,
                               (content.Root() / "Layouts" / (layout->engine::DataAsset::Name() + ".json")).string(),
                               content.Assets());
}

void CheckContent(ContentLibrary& content, std::ostream& out) {
    CheckAssets(content);
    CheckStore store(content.Assets());
    for (const MapLevel* level : content.Levels()) {
        const std::string file = "Levels/" + level->Name() + ".json";
        const MapLayout* layout = LayoutOf(content, *level);
        engine::Engine engine;  // a run of its own: no pool or service is left from the last level
        engine::PhysicsWorld physics;
        engine.AddFixedStepSystem(&physics);
        // Every land looks up the balances as it is set up. With no balances service in the
        // scene, each lookup searched the whole map for one and found none, once a land, which
        // made the check quadratic in the size of the map; play has the service, and so does
        // the check now.
        {
            engine::Scene::BuildScope build(engine.GetScene());
            // The balances follow the save's wipes through the save manager, as in play.
            engine.GetScene().CreateObject("SaveManager").AddComponent<SaveManager>();
            // The pets on a map dress in the chosen skin, as in play.
            engine.GetScene().CreateObject("Skins").AddComponent<Skins>();
            auto& resources = engine.GetScene().CreateObject("Resources").AddComponent<Resources>();
            resources.SetStarting(content.StartingBalances());
            resources.SetDisclude(content.UnlockedLands());
        }
        engine::SceneObject& root =
            engine.GetScene().Instantiate(*level->Map(), engine::Vec3::Zero(), engine::Quat::Identity());
        Map* map = root.GetComponent<Map>();
        if (!map) throw engine::AssetError::At(file, "MapTemplate", "the template has no map on its root");
        map->SetTheme(level->Theme);
        map->Initialize();

        int starting = -1, withoutNeighbours = 0;
        for (ILand* land : map->Lands()) {
            auto* concrete = dynamic_cast<Land*>(land);
            if (land->StartingLand() && starting < 0 && concrete) starting = concrete->Index();
            if (!land->UnlockedInstantly() && land->Neighbours().Lands().empty()) ++withoutNeighbours;
        }
        if (starting < 0) throw engine::AssetError::At(file, "MapTemplate", "the map has no starting land");
        if (withoutNeighbours > 0)
            throw engine::AssetError::At(
                file, "MapTemplate",
                std::to_string(withoutNeighbours) + " land(s) for sale have no neighbour and can never be bought");
        std::vector<Portal*> portals;
        root.GetComponentsInChildren(portals, true);
        if (portals.empty()) throw engine::AssetError::At(file, "MapTemplate", "the map has no portal");
        const engine::Vec3 p = portals.front()->GetTransform().Position();

        out << level->Name() << ": grid " << map->GridSizeX() << " x " << map->GridSizeY() << ", "
            << map->Lands().size() << " lands, starting land " << starting << ", portal at (" << p.x << ", " << p.z
            << "), total price " << (layout ? TotalPrice(*layout) : std::string("unknown")) << "\n";
        // A resource the level yields and nothing on it spends: gathered for nothing.
        for (const std::string& unused : ResourcesWithoutUse(root))
            out << level->Name() << ": yields " << unused
                << " with no use on the level (no land, egg, upgrade or exchanger takes it)\n";
        engine.RemoveFixedStepSystem(&physics);
    }
}

}  // namespace Hatchvale::Content
