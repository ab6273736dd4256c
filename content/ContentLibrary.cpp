/*
 * Loads the game's assets from a folder, checks them and hands out what the recipes and maps ask
 * for by name. Load runs in a fixed order: asset kinds are registered, files are read, needed
 * assets are looked up, sounds and templates are made, and only then are layouts checked and
 * levels bound, since both refer to templates. Mistakes in the files end Load with an AssetError
 * that names the file. Afterwards the library serves provider tables, templates, materials and
 * clips, and the tables built from scene prototypes are made again when those prototypes are gone.
 */
#include "content/ContentLibrary.h"

#include <set>

#include "content/AssetKinds.h"
#include "content/ExchangerSettings.h"
#include "content/PickupRecipes.h"
#include "content/MapLayout.h"
#include "content/Recipes.h"
#include "content/UpgradeCatalog.h"
#include "content/UpgradesBuilding.h"
#include "content/sounds/Sounds.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/Scene.h"
#include "game/animation/ColorFromTo.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/DeltaTime.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/DiscludeResources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/Level.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticleProvider.h"
#include "game/flow/MapLevel.h"
#include "game/map/Theme.h"
#include "game/ui/UI_AcquireProvider.h"
#include "game/ui/UI_Buy.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_ResourceProvider.h"

namespace Hatchvale::Content {

namespace {

// Gives the path relative to the root, so "Curves" and "Fade" become "Curves/Fade.json". It is
// used to name files in errors.
std::string FileOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".json";
}

}  // namespace

// The provider objects are made once and only their groups are replaced later, so a pointer to one
// stays good when its table is made again.
ContentLibrary::ContentLibrary()
    : _priceTags(std::make_unique<UI_AcquireProvider>()),
      _resourceEntries(std::make_unique<UI_ResourceProvider>()),
      _resourceParticles(std::make_unique<ResourceParticleProvider>()),
      _upgradeList(std::make_unique<UpgradeCatalog>()) {}
// Defined here because destroying the unique_ptr members needs the complete types, which are
// included above.
ContentLibrary::~ContentLibrary() = default;

// Turns a missing asset into an error that names the expected file, so the pointers Load stores
// are never null. The field is left empty because the whole file is what is missing.
template <class T>
const T* ContentLibrary::Require(std::string_view folder, std::string_view name) const {
    const T* asset = _assets.Find<T>(name);
    if (!asset)
        throw engine::AssetError::At((_root / FileOf(folder, name)).string(), "",
                                     "the game needs this asset and it is missing");
    return asset;
}

void ContentLibrary::Load(const std::filesystem::path& root) {
    _root = root;
    // Kinds have to be registered before the assets are loaded below, and a subtype after the kind
    // it belongs to.
    RegisterAssetKinds(_assets);
    _assets.RegisterKind<MapLayout>("Layouts");
    _assets.RegisterKind<UpgradesBuilding>("Upgrades");
    _assets.RegisterKind<Level>("Levels");
    _assets.RegisterSubtype<Level, MapLevel>("MapLevel");
    _assets.RegisterKind<Theme>("Themes");
    _assets.RegisterKind<DurationCurve>("Curves");
    _assets.RegisterKind<ColorFromTo>("Colors");
    _assets.RegisterKind<Vector3FromTo>("Vectors");
    _assets.RegisterKind<DiscludeResources>("Discludes");
    _assets.RegisterKind<ExchangerSettings>(EXCHANGERS_FOLDER);
    _assets.Load(root);

    _unlockedLands = Require<ResourceType>("Resources", "UnlockedLands");
    _startingBalances = Require<BalanceProvider>("Balances", "StartingBalances");
    _gameClock = Require<DeltaTime>("Clocks", "DefaultDeltaTime");
    _fadeCurve = Require<DurationCurve>("Curves", "Fade");
    _popUpCurve = Require<DurationCurve>("Curves", "PopUp");
    _priceTagCurve = Require<DurationCurve>("Curves", "PriceTag");
    // The result is dropped here and in the similar calls below: the call is made only so that a
    // missing file stops Load and does not show up later in play.
    Require<DurationCurve>("Curves", "ButtonPress");
    _fadeIn = Require<ColorFromTo>("Colors", "FadeIn");
    _fadeOut = Require<ColorFromTo>("Colors", "FadeOut");
    _popUpScale = Require<Vector3FromTo>("Vectors", "PopUpScale");
    _priceTagScale = Require<Vector3FromTo>("Vectors", "PriceTagScale");
    Require<Vector3FromTo>("Vectors", "ButtonDown");
    Require<Vector3FromTo>("Vectors", "ButtonUp");
    Require<DurationCurve>("Curves", "HarvestSink");
    Require<DurationCurve>("Curves", "HarvestPop");
    Require<Vector3FromTo>("Vectors", "HarvestWobble");
    Require<Vector3FromTo>("Vectors", "HarvestPopScale");
    Require<DurationCurve>("Curves", "ResourceGain");
    Require<DurationCurve>("Curves", "ResourcePop");
    Require<Vector3FromTo>("Vectors", "ResourceGainPath");
    Require<Vector3FromTo>("Vectors", "ResourcePopScale");
    Require<DiscludeResources>("Discludes", "ResourceStrip");
    for (const char* harvest : {"Tree", "Rock", "Crystal", "GoldVein"}) Require<HarvestSettings>("Harvests", harvest);

    // Measured once: the sound templates hold on to the clips for the library's lifetime.
    if (_clips.empty()) MakeSounds(_clips);
    // Has to come before the layouts and levels, because CheckLayout looks up each land's contents
    // among the templates and BindMap looks up the level's map there.
    RegisterTemplates();

    _layouts = _assets.Folder<MapLayout>("Layouts");
    for (const MapLayout* layout : _layouts) CheckLayout(*layout);

    // Emptied first, so loading again does not list the levels twice.
    _levels.clear();
    for (const Level* level : _assets.Folder<Level>("Levels")) {
        // The folder may hold plain Level assets as well, but only a MapLevel names a map to play
        // on, so any other kind is refused.
        const auto* mapLevel = dynamic_cast<const MapLevel*>(level);
        const std::string file = (_root / FileOf("Levels", level->Name())).string();
        if (!mapLevel) throw engine::AssetError::At(file, "Type", "a level must be a MapLevel");
        if (!mapLevel->BindMap(_templates))
            throw engine::AssetError::At(
                file, "MapTemplate",
                "no map is named \"" + mapLevel->MapTemplate + "\" (a layout Layouts/X.json makes the map \"Map_X\")");
        _levels.push_back(mapLevel);
    }
    if (_levels.empty())
        throw engine::AssetError::At((_root / "Levels").string(), "", "the game needs at least one level");
}

// Checks the legend first and then the rows against it, and throws at the first mistake, naming
// the field, such as Legend[2].Symbol. Legend entries are checked even if no row uses them.
void ContentLibrary::CheckLayout(const MapLayout& layout) const {
    const std::string file = (_root / FileOf("Layouts", layout.engine::DataAsset::Name())).string();
    // This always throws. The code after each call relies on that, for instance when it reads a
    // legend entry just after testing it for null.
    auto fail = [&](const std::string& field, const std::string& what) {
        throw engine::AssetError::At(file, field, what);
    };
    if (layout.Rows.empty() || layout.Columns() == 0) fail("Rows", "a layout needs at least one row of lands");
    std::set<char> symbols;
    for (std::size_t i = 0; i < layout.Legend.size(); ++i) {
        const LegendEntry& e = layout.Legend[i];
        const std::string at = "Legend[" + std::to_string(i) + "]";
        // The length is tested before the first character is read below, so an empty symbol is
        // reported and never indexed.
        if (e.Symbol.size() != 1) fail(at + ".Symbol", "a symbol is one character, got \"" + e.Symbol + "\"");
        // insert reports false in second when the symbol is already in the set, which is how a
        // repeated symbol is found.
        if (!symbols.insert(e.Symbol[0]).second) fail(at + ".Symbol", "the symbol '" + e.Symbol + "' is given twice");
        // Prices matter only for locked lands; for other lands whatever stands in the price is
        // left unchecked. A resource is needed only when the price is of the resource kind.
        if (e.Land == LandKind::Locked) {
            if (e.Price.Amount <= 0) fail(at + ".Price.Amount", "a land for sale needs a price above 0");
            if (e.Price.Kind == PriceKind::Resource && !e.Price.Resource)
                fail(at + ".Price.Resource", "a price in a resource names the resource");
        }
        for (std::size_t k = 0; k < e.Contents.size(); ++k)
            if (!_templates.Contains(e.Contents[k]))
                fail(at + ".Contents[" + std::to_string(k) + "]", "nothing is named \"" + e.Contents[k] + "\"");
    }
    bool starting = false;
    for (std::size_t r = 0; r < layout.Rows.size(); ++r) {
        const std::string& row = layout.Rows[r];
        const std::string at = "Rows[" + std::to_string(r) + "]";
        // With a first row of "abc", a second row of "ab" fails as Rows[1], because 2 is not 3.
        if (static_cast<int>(row.size()) != layout.Columns())
            fail(at, "every row has the same length as the first (" + std::to_string(layout.Columns()) + ")");
        for (std::size_t c = 0; c < row.size(); ++c) {
            const LegendEntry* e = layout.Find(row[c]);
            if (!e)
                fail(at, std::string("the character '") + row[c] + "' at column " + std::to_string(c) +
                             " is not in the legend");
            // One starting land anywhere in the rows is enough. An entry that is only in the
            // legend does not count.
            starting |= e->Land == LandKind::Starting;
        }
    }
    if (!starting) fail("Rows", "the layout has no starting land");
}

void ContentLibrary::RegisterTemplates() { RegisterRecipes(*this); }

namespace {

// Every land of a map asks for the tables, so one is made again only when a prototype in it has
// gone with its scene. An empty one is always made again.
bool Stands(const std::vector<engine::Ref<engine::Component>>& madeOf) {
    // Without this an empty list would pass the loop below and an empty table would be kept for
    // good.
    if (madeOf.empty()) return false;
    for (const auto& prototype : madeOf)
        if (!prototype.Alive()) return false;
    return true;
}

// Keeps a Ref to each group's prototype, so that Stands can later tell whether it is still alive.
template <class Group>
void Remember(std::vector<engine::Ref<engine::Component>>& madeOf, const std::vector<Group>& groups) {
    madeOf.clear();
    for (const Group& g : groups) madeOf.emplace_back(g.Value);
}

}  // namespace

const UI_AcquireProvider* ContentLibrary::PriceTags() {
    // The tags are prototypes of the active scene, so the table is made again for each scene.
    if (Stands(_priceTagsMadeOf)) return _priceTags.get();
    std::vector<UI_AcquireProvider::Group> groups;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        UI_AcquireProvider::Group g;
        g.Key = resource;
        // Template throws if there is no tag, so every resource must have one. The two tables
        // below use Find and leave out a resource without a template.
        g.Value = Template(PRICE_TAG_PREFIX + resource->engine::DataAsset::Name()).PrototypeComponent<UI_Buy>();
        groups.push_back(g);
    }
    // Must come before the groups are moved into the provider on the next line, as the vector is
    // not to be read after that.
    Remember(_priceTagsMadeOf, groups);
    _priceTags->Groups(std::move(groups));
    return _priceTags.get();
}

// Made again on every call, with no check for living prototypes, so the entries always come from
// the templates as they are now.
const UI_ResourceProvider* ContentLibrary::ResourceEntries() {
    std::vector<UI_ResourceProvider::Group> groups;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        const engine::Template* entry = _templates.Find(RESOURCE_ENTRY_PREFIX + resource->engine::DataAsset::Name());
        if (!entry) continue;  // a kind the strip never shows
        UI_ResourceProvider::Group g;
        g.Key = resource;
        g.Value = entry->PrototypeComponent<UI_Resource>();
        groups.push_back(g);
    }
    _resourceEntries->Groups(std::move(groups));
    return _resourceEntries.get();
}

const ResourceParticleProvider* ContentLibrary::ResourceParticles() {
    // As long as all the remembered prototypes live, the same table is returned. If even one has
    // gone, the whole table is made again.
    if (Stands(_resourceParticlesMadeOf)) return _resourceParticles.get();
    std::vector<ResourceParticleProvider::Group> groups;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        const engine::Template* burst = _templates.Find(RESOURCE_PARTICLE_PREFIX + resource->engine::DataAsset::Name());
        if (!burst) continue;  // a kind whose changes are never shown flying
        ResourceParticleProvider::Group g;
        g.Key = resource;
        g.Value = burst->PrototypeComponent<ResourceParticle>();
        groups.push_back(g);
    }
    Remember(_resourceParticlesMadeOf, groups);
    _resourceParticles->Groups(std::move(groups));
    return _resourceParticles.get();
}

// Looked up anew on each call and not kept, so there is no stale prototype to watch for. A missing
// tag throws from Template.
UI_Buy* ContentLibrary::DragonsTag() const { return Template(DRAGONS_PRICE_TAG).PrototypeComponent<UI_Buy>(); }

// For names the code itself relies on: an unknown one is a mistake in the program, hence a
// logic_error and not an AssetError. Use _templates.Find where a template may be absent.
const engine::Template& ContentLibrary::Template(std::string_view name) const {
    const engine::Template* found = _templates.Find(name);
    if (!found) throw std::logic_error("no template is named \"" + std::string(name) + "\"");
    return *found;
}

// Finds the material or adds it, so equal names share one object and the result is never null. A
// misspelt name therefore gives a new material and no error. The pointer leads into _materials,
// whose elements must keep their addresses as it grows.
engine::Material* ContentLibrary::Material(std::string_view name) {
    for (engine::Material& m : _materials)
        if (m.Name() == name) return &m;
    return &_materials.emplace_back(std::string(name));
}

// Makes the clips ahead of their first use. The stop function is asked before each clip, so a stop
// takes effect between clips and not within one; an empty function means that all clips are
// prepared.
void ContentLibrary::PrepareSounds(const std::function<bool()>& stop) const {
    for (const engine::AudioClip& c : _clips) {
        if (stop && stop()) return;  // a clip left unmade is made when first played
        c.Prepare();
    }
}

// Gives null for an unknown name, unlike Template, so the caller has to allow for a missing clip.
const engine::AudioClip* ContentLibrary::Clip(std::string_view name) const {
    for (const engine::AudioClip& c : _clips)
        if (c.Name() == name) return &c;
    return nullptr;
}

}  // namespace Hatchvale::Content
