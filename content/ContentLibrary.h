#pragma once
// Everything authored that the game is built from: the data assets loaded from assets/, the
// template recipes registered by name, the generated sounds and the shared materials. One
// library lives for the whole run.
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateLibrary.h"

namespace Hatchvale {
class BalanceProvider;
class ColorFromTo;
class DeltaTime;
class DurationCurve;
class MapLevel;
class ResourceType;
class UI_AcquireProvider;
class UI_Buy;
class UI_ResourceProvider;
class ResourceParticleProvider;
class Vector3FromTo;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class MapLayout;
class UpgradeCatalog;

class ContentLibrary {
public:
    ContentLibrary();
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // Loads the assets under root, checks the layouts, registers every template and binds each
    // level to its map. Throws engine::AssetError, one line naming the file and the field.
    void Load(const std::filesystem::path& root);

    engine::AssetLibrary& Assets() { return _assets; }
    const engine::AssetLibrary& Assets() const { return _assets; }
    engine::TemplateLibrary& Templates() { return _templates; }
    const engine::TemplateLibrary& Templates() const { return _templates; }
    const engine::Template& Template(std::string_view name) const;

    // The assets the recipes and the main scene are made of.
    const ResourceType* UnlockedLands() const { return _unlockedLands; }
    const BalanceProvider* StartingBalances() const { return _startingBalances; }
    const DeltaTime* GameClock() const { return _gameClock; }
    const DurationCurve* FadeCurve() const { return _fadeCurve; }
    const DurationCurve* PopUpCurve() const { return _popUpCurve; }
    const DurationCurve* PriceTagCurve() const { return _priceTagCurve; }
    const ColorFromTo* FadeIn() const { return _fadeIn; }
    const ColorFromTo* FadeOut() const { return _fadeOut; }
    const Vector3FromTo* PopUpScale() const { return _popUpScale; }
    const Vector3FromTo* PriceTagScale() const { return _priceTagScale; }
    const std::vector<const MapLevel*>& Levels() const { return _levels; }
    const std::vector<const MapLayout*>& Layouts() const { return _layouts; }

    // Price tags by the resource they show, and the tag for purchases priced in dragons: the
    // tags' prototypes in the active scene.
    const UI_AcquireProvider* PriceTags();
    UI_Buy* DragonsTag() const;
    // The resource strip's entry template of each kind it shows, read the same way.
    const UI_ResourceProvider* ResourceEntries();
    // The burst template of each kind the strip shows, read the same way.
    const ResourceParticleProvider* ResourceParticles();

    // An object a recipe makes once for this library and may refill at every build (a provider
    // over the active scene's prototypes), kept under `name` for the library's lifetime. One name
    // names one class.
    template <class T>
    T& Kept(const std::string& name) {
        std::shared_ptr<void>& slot = _kept[name];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // The multiplier upgrades of the authored buildings.
    UpgradeCatalog& UpgradeList() { return *_upgradeList; }
    const std::filesystem::path& Root() const { return _root; }

    engine::Material* Material(std::string_view name);
    // The generated sounds: Unlock, Report, Collect, Pickup, Hit, Pop, Portal, Music, Hatch and
    // Evolve; null for any other name.
    const engine::AudioClip* Clip(std::string_view name) const;
    // Makes every sound's samples now (they are otherwise made when first heard).
    // Makes every clip now, in order, until `stop` (when given) says to go no further.
    void PrepareSounds(const std::function<bool()>& stop = {}) const;

private:
    template <class T>
    const T* Require(std::string_view folder, std::string_view name) const;
    void CheckLayout(const MapLayout& layout) const;
    void RegisterTemplates();

    engine::AssetLibrary _assets;
    engine::TemplateLibrary _templates;
    std::deque<engine::Material> _materials;
    std::deque<engine::AudioClip> _clips;
    std::unique_ptr<UI_AcquireProvider> _priceTags;
    std::unique_ptr<UI_ResourceProvider> _resourceEntries;
    std::unique_ptr<ResourceParticleProvider> _resourceParticles;
    // The prototypes the last price-tag and particle tables were made of: a table stands while
    // they all live, since making it again would find the same ones.
    std::vector<engine::Ref<engine::Component>> _priceTagsMadeOf;
    std::vector<engine::Ref<engine::Component>> _resourceParticlesMadeOf;
    std::unique_ptr<UpgradeCatalog> _upgradeList;
    std::filesystem::path _root;
    std::unordered_map<std::string, std::shared_ptr<void>> _kept;

    const ResourceType* _unlockedLands = nullptr;
    const BalanceProvider* _startingBalances = nullptr;
    const DeltaTime* _gameClock = nullptr;
    const DurationCurve* _fadeCurve = nullptr;
    const DurationCurve* _popUpCurve = nullptr;
    const DurationCurve* _priceTagCurve = nullptr;
    const ColorFromTo* _fadeIn = nullptr;
    const ColorFromTo* _fadeOut = nullptr;
    const Vector3FromTo* _popUpScale = nullptr;
    const Vector3FromTo* _priceTagScale = nullptr;
    std::vector<const MapLevel*> _levels;
    std::vector<const MapLayout*> _layouts;
};

}  // namespace Hatchvale::Content
