#include "content/ContentLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "content/AssetKinds.h"
#include "content/ExchangerRecipes.h"
#include "content/ExchangerSettings.h"
#include "content/HudRecipes.h"
#include "content/PetRecipes.h"
#include "content/PickupRecipes.h"
#include "content/MapLayout.h"
#include "content/Recipes.h"
#include "content/ScreenRecipes.h"
#include "content/RewardRecipes.h"
#include "content/UpgradeCatalog.h"
#include "content/UpgradeRecipes.h"
#include "content/UpgradesBuilding.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Math.h"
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

std::string FileOf(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name) + ".json";
}

constexpr int SAMPLE_RATE = 22050;

// A short tone with a soft attack and an exponential tail, closed by a brief fade so that it does
// not end on a click.
void AddTone(std::vector<float>& samples, float start, float seconds, float frequency, float volume) {
    const auto first = static_cast<std::size_t>(start * SAMPLE_RATE);
    const auto count = static_cast<std::size_t>(seconds * SAMPLE_RATE);
    if (samples.size() < first + count) samples.resize(first + count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float left = static_cast<float>(count - i) / SAMPLE_RATE;
        const float envelope = std::min(1.0f, t / 0.01f) * std::min(1.0f, left / 0.015f) * std::exp(-t * 6.0f);
        const float wave = std::sin(2 * engine::PI * frequency * t) + 0.3f * std::sin(4 * engine::PI * frequency * t);
        samples[first + i] += volume * envelope * wave;
    }
}

std::size_t SamplesOf(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

// A sine kept by rotating a phasor: a multiply-add per sample instead of a sin(), which keeps
// the seconds of music cheap to make at start-up.
class Sine {
public:
    explicit Sine(double frequency)
        : _stepCos(std::cos(2 * engine::PI * frequency / SAMPLE_RATE)),
          _stepSin(std::sin(2 * engine::PI * frequency / SAMPLE_RATE)) {}
    float Next() {
        const auto out = static_cast<float>(_sin);
        const double c = _cos * _stepCos - _sin * _stepSin;
        _sin = _sin * _stepCos + _cos * _stepSin;
        _cos = c;
        return out;
    }

private:
    double _stepCos, _stepSin;
    double _cos = 1, _sin = 0;
};

// White noise from a fixed seed, so every start makes the same sounds.
class Noise {
public:
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t _state = 0x2545F491u;
};

// A sound whose pitch glides from `from` towards `to` at `rate` per second, phase kept exact.
template <class Shape>
void AddGlide(std::vector<float>& samples, float start, float seconds, float from, float to, float rate, Shape shape) {
    const std::size_t first = SamplesOf(start);
    const std::size_t count = SamplesOf(seconds);
    if (samples.size() < first + count) samples.resize(first + count, 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float frequency = to + (from - to) * std::exp(-t * rate);
        phase += 2 * engine::PI * frequency / SAMPLE_RATE;
        samples[first + i] += shape(t, static_cast<float>(phase));
    }
}

// A bright, bell-like ping: a strong fundamental and a quickly fading inharmonic overtone.
void AddPing(std::vector<float>& samples, float start, float frequency, float volume) {
    AddGlide(samples, start, 0.3f, frequency, frequency, 1, [volume](float t, float phase) {
        const float attack = std::min(1.0f, t / 0.002f);
        return volume * attack * (std::sin(phase) * std::exp(-t * 14) + 0.3f * std::sin(phase * 2.76f) * std::exp(-t * 40));
    });
}

// A soft pop: a sine that jumps up an octave and a half and dies away at once.
void AddPop(std::vector<float>& samples, float start, float volume) {
    AddGlide(samples, start, 0.14f, 280, 820, 40, [volume](float t, float phase) {
        const float attack = std::min(1.0f, t / 0.003f);
        return volume * attack * std::exp(-t * 32) * std::sin(phase);
    });
}

// A music note: a pair of slightly detuned sines added into a loop, wrapping past its end so
// that the loop has no seam. `attack` and `release` in seconds; `decay` per second while held.
void AddNote(std::vector<float>& loop, float start, float held, float frequency, float volume, float attack,
             float release, float decay) {
    Sine low(frequency * 0.9985), high(frequency * 1.0015);
    const std::size_t first = SamplesOf(start);
    const std::size_t count = SamplesOf(held + release);
    const std::size_t heldCount = SamplesOf(held);
    // The exponentials as a factor per sample: the music has minutes of notes to make.
    const double decayStep = std::exp(-static_cast<double>(decay) / SAMPLE_RATE);
    const double releaseStep = std::exp(-4.0 / (static_cast<double>(release) * SAMPLE_RATE));
    double fall = 1;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        const float rise = std::min(1.0f, t / attack);
        float envelope = rise * rise * (3 - 2 * rise) * static_cast<float>(fall);
        fall *= decayStep;
        if (i >= heldCount) {
            fall *= releaseStep;
            envelope *= 1 - (t - held) / release;  // down to nothing, not just nearly
        }
        loop[(first + i) % loop.size()] += volume * envelope * 0.5f * (low.Next() + high.Next());
    }
}

float Midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

void Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
}

// The woody thock of a swing landing: a short burst of dull noise over a low knock that drops
// in pitch.
std::vector<float> MakeHit() {
    std::vector<float> hit;
    Noise noise;
    float dull = 0;
    AddGlide(hit, 0, 0.2f, 230, 125, 30, [&](float t, float phase) {
        dull += 0.3f * (noise.Next() - dull);
        const float attack = std::min(1.0f, t / 0.001f);
        return attack * (0.45f * dull * std::exp(-t * 70) + 0.6f * std::exp(-t * 24) * std::sin(phase) +
                         0.15f * std::exp(-t * 50) * std::sin(phase * 2.7f));
    });
    return hit;
}

// A rising shimmer: an open fifth gliding up with a tremolo, sprinkled with high glints.
std::vector<float> MakePortal() {
    constexpr float LENGTH = 1.5f;
    std::vector<float> portal;
    AddGlide(portal, 0, LENGTH, 330, 1100, 1.2f, [](float t, float phase) {
        const float in = std::min(1.0f, t / 0.3f);
        const float out = std::min(1.0f, (LENGTH - t) / 0.5f);
        const float tremolo = 0.75f + 0.25f * std::sin(2 * engine::PI * 9 * t);
        const float tone = 0.5f * std::sin(phase) + 0.3f * std::sin(phase * 1.5f) + 0.2f * std::sin(phase * 2) +
                           0.1f * std::sin(phase * 3);
        return 0.35f * in * out * tremolo * tone;
    });
    for (int k = 0; k < 10; ++k)
        AddPing(portal, 0.1f + 0.11f * static_cast<float>(k), 1800 + 160 * static_cast<float>(k), 0.05f);
    return portal;
}

// Twelve seconds of soft pads over a slow bass, with a quiet arpeggio: C, Am, F, G, then again.
std::vector<float> MakeMusic() {
    constexpr float CHORD = 3.0f;
    const int chords[4][4] = {{48, 52, 55, 59}, {45, 48, 52, 55}, {41, 45, 48, 52}, {43, 47, 50, 52}};
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    std::vector<float> music(SamplesOf(4 * CHORD), 0.0f);
    for (int c = 0; c < 4; ++c) {
        const float at = static_cast<float>(c) * CHORD;
        for (int note : chords[c]) AddNote(music, at, CHORD, Midi(note), 0.09f, 0.9f, 1.6f, 0.05f);
        AddNote(music, at, CHORD, Midi(chords[c][0] - 12), 0.16f, 0.08f, 0.8f, 0.35f);
        for (int step = 0; step < 8; ++step)
            AddNote(music, at + 0.375f * static_cast<float>(step), 0.1f, Midi(chords[c][pattern[step]] + 12), 0.06f,
                    0.006f, 0.9f, 3.0f);
    }
    Normalise(music, 0.6f);
    return music;
}

}  // namespace

ContentLibrary::ContentLibrary()
    : _priceTags(std::make_unique<UI_AcquireProvider>()), _resourceEntries(std::make_unique<UI_ResourceProvider>()),
      _resourceParticles(std::make_unique<ResourceParticleProvider>()),
      _upgradeList(std::make_unique<UpgradeCatalog>()) {}
ContentLibrary::~ContentLibrary() = default;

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

    MakeSounds();
    RegisterTemplates();

    _layouts = _assets.Folder<MapLayout>("Layouts");
    for (const MapLayout* layout : _layouts) CheckLayout(*layout);

    _levels.clear();
    for (const Level* level : _assets.Folder<Level>("Levels")) {
        const auto* mapLevel = dynamic_cast<const MapLevel*>(level);
        const std::string file = (_root / FileOf("Levels", level->Name())).string();
        if (!mapLevel) throw engine::AssetError::At(file, "Type", "a level must be a MapLevel");
        if (!mapLevel->BindMap(_templates))
            throw engine::AssetError::At(file, "MapTemplate",
                                         "no map is named \"" + mapLevel->MapTemplate +
                                             "\" (a layout Layouts/X.json makes the map \"Map_X\")");
        _levels.push_back(mapLevel);
    }
    if (_levels.empty())
        throw engine::AssetError::At((_root / "Levels").string(), "", "the game needs at least one level");
}

void ContentLibrary::CheckLayout(const MapLayout& layout) const {
    const std::string file = (_root / FileOf("Layouts", layout.engine::DataAsset::Name())).string();
    auto fail = [&](const std::string& field, const std::string& what) { throw engine::AssetError::At(file, field, what); };
    if (layout.Rows.empty() || layout.Columns() == 0) fail("Rows", "a layout needs at least one row of lands");
    std::set<char> symbols;
    for (std::size_t i = 0; i < layout.Legend.size(); ++i) {
        const LegendEntry& e = layout.Legend[i];
        const std::string at = "Legend[" + std::to_string(i) + "]";
        if (e.Symbol.size() != 1) fail(at + ".Symbol", "a symbol is one character, got \"" + e.Symbol + "\"");
        if (!symbols.insert(e.Symbol[0]).second) fail(at + ".Symbol", "the symbol '" + e.Symbol + "' is given twice");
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
        if (static_cast<int>(row.size()) != layout.Columns())
            fail(at, "every row has the same length as the first (" + std::to_string(layout.Columns()) + ")");
        for (std::size_t c = 0; c < row.size(); ++c) {
            const LegendEntry* e = layout.Find(row[c]);
            if (!e) fail(at, std::string("the character '") + row[c] + "' at column " + std::to_string(c) + " is not in the legend");
            starting |= e->Land == LandKind::Starting;
        }
    }
    if (!starting) fail("Rows", "the layout has no starting land");
}

void ContentLibrary::RegisterTemplates() {
    RegisterRecipes(*this);
    RegisterHudRecipes(*this);
    RegisterPickupRecipes(*this);
    RegisterPetRecipes(*this);
    RegisterScreenRecipes(*this);
    RegisterExchangerRecipes(*this);
    RegisterRewardRecipes(*this);
    RegisterUpgradeRecipes(*this);
    ContentLibrary* self = this;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        const std::string icon = resource->engine::DataAsset::Name();
        _templates.Add(PRICE_TAG_PREFIX + icon, [self, icon](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
            return BuildPriceTag(*self, s, p, icon.c_str());
        });
    }
    for (const MapLayout* layout : _assets.Folder<MapLayout>("Layouts")) {
        _templates.Add(MAP_PREFIX + layout->engine::DataAsset::Name(),
                       [self, layout](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
                           return BuildMap(*self, s, p, *layout);
                       });
    }
}

const UI_AcquireProvider* ContentLibrary::PriceTags() {
    // The tags are prototypes of the active scene, so the table is made again for each build.
    std::vector<UI_AcquireProvider::Group> groups;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        UI_AcquireProvider::Group g;
        g.Key = resource;
        g.Value = Template(PRICE_TAG_PREFIX + resource->engine::DataAsset::Name()).PrototypeComponent<UI_Buy>();
        groups.push_back(g);
    }
    _priceTags->Groups(std::move(groups));
    return _priceTags.get();
}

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
    std::vector<ResourceParticleProvider::Group> groups;
    for (const ResourceType* resource : _assets.Folder<ResourceType>("Resources")) {
        const engine::Template* burst = _templates.Find(RESOURCE_PARTICLE_PREFIX + resource->engine::DataAsset::Name());
        if (!burst) continue;  // a kind whose changes are never shown flying
        ResourceParticleProvider::Group g;
        g.Key = resource;
        g.Value = burst->PrototypeComponent<ResourceParticle>();
        groups.push_back(g);
    }
    _resourceParticles->Groups(std::move(groups));
    return _resourceParticles.get();
}

UI_Buy* ContentLibrary::DragonsTag() const { return Template(DRAGONS_PRICE_TAG).PrototypeComponent<UI_Buy>(); }

const engine::Template& ContentLibrary::Template(std::string_view name) const {
    const engine::Template* found = _templates.Find(name);
    if (!found) throw std::logic_error("no template is named \"" + std::string(name) + "\"");
    return *found;
}

engine::Material* ContentLibrary::Material(std::string_view name) {
    for (engine::Material& m : _materials)
        if (m.Name() == name) return &m;
    return &_materials.emplace_back(std::string(name));
}

const engine::AudioClip* ContentLibrary::Clip(std::string_view name) const {
    for (const engine::AudioClip& c : _clips)
        if (c.Name() == name) return &c;
    return nullptr;
}

void ContentLibrary::MakeSounds() {
    if (!_clips.empty()) return;
    std::vector<float> unlock;
    AddPing(unlock, 0.00f, 1318.5f, 0.22f);  // the last coins land (E, B) ...
    AddPing(unlock, 0.07f, 1975.5f, 0.2f);
    AddPop(unlock, 0.12f, 0.3f);             // ... the land pops up ...
    AddTone(unlock, 0.18f, 0.35f, 523.25f, 0.3f);  // ... and opens: C, E, G
    AddTone(unlock, 0.26f, 0.35f, 659.25f, 0.3f);
    AddTone(unlock, 0.34f, 0.45f, 783.99f, 0.3f);
    _clips.emplace_back("Unlock", std::move(unlock), SAMPLE_RATE);
    std::vector<float> report;
    for (float f : {392.0f, 493.88f, 587.33f, 783.99f}) AddTone(report, 0, 0.9f, f, 0.2f);
    _clips.emplace_back("Report", std::move(report), SAMPLE_RATE);
    std::vector<float> collect;
    AddTone(collect, 0, 0.12f, 1046.5f, 0.25f);  // a high blip as a burst reaches the strip
    _clips.emplace_back("Collect", std::move(collect), SAMPLE_RATE);
    std::vector<float> pickup;
    AddTone(pickup, 0.00f, 0.2f, 880.0f, 0.3f);  // A then E: something picked up
    AddTone(pickup, 0.06f, 0.3f, 1318.5f, 0.3f);
    _clips.emplace_back("Pickup", std::move(pickup), SAMPLE_RATE);
    _clips.emplace_back("Hit", MakeHit(), SAMPLE_RATE);
    std::vector<float> pop;
    AddPop(pop, 0, 0.45f);
    _clips.emplace_back("Pop", std::move(pop), SAMPLE_RATE);
    _clips.emplace_back("Portal", MakePortal(), SAMPLE_RATE);
    _clips.emplace_back("Music", MakeMusic(), SAMPLE_RATE);
    std::vector<float> hatch;
    AddPop(hatch, 0, 0.35f);  // the shell cracks, then a bright little rising call
    AddGlide(hatch, 0.08f, 0.45f, 520, 1040, 6, [](float t, float phase) {
        return 0.3f * std::min(1.0f, t / 0.02f) * std::exp(-t * 5) * std::sin(phase);
    });
    _clips.emplace_back("Hatch", std::move(hatch), SAMPLE_RATE);
    std::vector<float> evolve;
    for (int k = 0; k < 4; ++k)  // a rising arpeggio that ends on a held chord: G, B, D, G
        AddTone(evolve, 0.09f * static_cast<float>(k), 0.7f, Midi(67 + (k == 1 ? 4 : k == 2 ? 7 : k == 3 ? 12 : 0)), 0.22f);
    _clips.emplace_back("Evolve", std::move(evolve), SAMPLE_RATE);
}

}  // namespace Hatchvale::Content
