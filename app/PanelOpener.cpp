/*
 * Turns a panel's name into whatever opens that panel: an event raised for the book and the
 * report, a call on the panel's own object for most others. OpenPanel first clears a showing daily
 * key, then picks a branch by name, and ends by asking PanelShowing, which looks the panel up
 * again and reads its state. The upgrades panel needs a building to sell from, so one is made in
 * the scene for it. The names are spelled out in the list here, in both functions and in the
 * header's PANEL_NAMES, so a new panel must be added to all of them.
 */
#include "app/PanelOpener.h"

#include <array>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/UpgradeCatalog.h"
#include "content/UpgradesBuilding.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/Dragons.h"
#include "game/economy/Upgrades.h"
#include "game/flow/Portal.h"
#include "game/flow/UI_Report.h"
#include "game/map/BookBuilding.h"
#include "game/player/HarvesterDetector.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/UI_Rewards.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_EvolutionPhase.h"
#include "game/ui/UI_EvolutionsHolder.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_Wardrobe.h"

namespace Hatchvale::App {

namespace {

// The size must match the entries: a larger one would leave empty names at the end, and
// IsPanelName would then accept an empty name.
constexpr std::array<std::string_view, 8> NAMES = {"book",     "evolutions", "upgrades", "chests",
                                                   "settings", "wardrobe",   "report",   "daily-key"};

// A building of the upgrades that sells the most, beside the player, so the panel shows its
// fullest list.
Upgrades* UpgradesBuildingFor(engine::Scene& scene, Content::ContentLibrary& content) {
    const Content::UpgradesBuilding* fullest = nullptr;
    // Starting at 0 with a strict comparison means a building that sells nothing is not chosen,
    // and the first of equals stays: of lists of 3, 5 and 5 cards, the second wins.
    std::size_t most = 0;
    for (const Content::UpgradesBuilding* asset : content.Assets().Folder<Content::UpgradesBuilding>("Upgrades"))
        if (const std::size_t sold = content.UpgradeList().Of(*asset).size(); sold > most) {
            most = sold;
            fullest = asset;
        }
    if (!fullest) return nullptr;
    // Open until the function returns, so the object gets its components, detector and upgrade
    // list within the one scope.
    engine::Scene::BuildScope build(scene);
    engine::SceneObject& object = scene.CreateObject("Shown Upgrades Building");
    auto& building = object.AddComponent<Upgrades>();
    building.SetDetector(&object.AddComponent<HarvesterDetector>());
    building.SetUpgrades(content.UpgradeList().Of(*fullest));
    return &building;
}

}  // namespace

bool IsPanelName(std::string_view name) {
    for (std::string_view known : NAMES)
        if (known == name) return true;
    return false;
}

bool OpenPanel(engine::Scene& scene, Content::ContentLibrary& content, std::string_view name) {
    // The day's key shows over the others on a first start: thanked for, it leaves the panel alone.
    if (name != "daily-key")
        if (auto* daily = scene.FindFirstActive<DailyKey>(); daily && daily->Showing()) daily->Dismiss();
    if (name == "book") {
        BookBuilding::OnOpened.Raise();
    } else if (name == "evolutions") {
        auto* screen = MonoServices::Get<UI_Evolutions>();
        auto* dragons = MonoServices::Get<Dragons>();
        if (!screen || !screen->Holder() || !dragons) return false;
        // On the baby of this level's first line, as its hatch opens it: an adult comes only
        // after its baby, and opening on one would show it grown beside a baby never raised.
        Dragon* kind = nullptr;
        // The loop has no early exit: `!kind` keeps the first dragon found, and a baby without one
        // lets the next line be tried.
        for (const UI_Evolution* line : screen->Holder()->Entries())
            if (!kind && line->Baby()) kind = line->Baby()->Dragon();
        if (!kind) return false;
        screen->Open(*kind);
    } else if (name == "upgrades") {
        auto* panel = scene.FindFirstActive<UI_Upgrades>();
        // Made only once a panel has been found, so a scene without the panel gets no extra
        // object.
        Upgrades* building = panel ? UpgradesBuildingFor(scene, content) : nullptr;
        if (!building) return false;
        panel->Open(*building);
    } else if (name == "chests") {
        auto* board = scene.FindFirstActive<UI_Rewards>();
        if (!board) return false;
        board->Open();
    } else if (name == "settings") {
        auto* settings = scene.FindFirstActive<UI_Settings>();
        if (!settings) return false;
        settings->Open();
    } else if (name == "wardrobe") {
        auto* wardrobe = scene.FindFirstActive<UI_Wardrobe>();
        if (!wardrobe) return false;
        wardrobe->Open();
    } else if (name == "report") {
        Portal::OnEntered.Raise();
    } else if (name != "daily-key") {
        // Only an unknown name gets here. "daily-key" opens nothing and goes on to the check
        // below, which is true while its screen shows.
        return false;
    }
    // The report counts as opened once its event has been raised, showing or not. The other names
    // must be showing by now, so an event nobody answered for the book gives false.
    return PanelShowing(scene, name) || name == "report";
}

// Looks the panel up afresh on each call and keeps nothing, so a panel that is not found counts as
// not showing, as does an unknown name.
bool PanelShowing(engine::Scene& scene, std::string_view name) {
    if (name == "book") {
        auto* book = MonoServices::Get<UI_Book>();
        return book && book->Showing();
    }
    if (name == "evolutions") {
        auto* screen = MonoServices::Get<UI_Evolutions>();
        return screen && screen->Showing();
    }
    if (name == "upgrades") {
        auto* panel = scene.FindFirstActive<UI_Upgrades>();
        return panel && panel->IsOpen();
    }
    if (name == "chests") {
        auto* board = scene.FindFirstActive<UI_Rewards>();
        return board && board->IsOpen();
    }
    if (name == "settings") {
        auto* settings = scene.FindFirstActive<UI_Settings>();
        return settings && settings->IsOpen();
    }
    if (name == "wardrobe") {
        auto* wardrobe = scene.FindFirstActive<UI_Wardrobe>();
        return wardrobe && wardrobe->IsOpen();
    }
    if (name == "report") {
        auto* report = scene.FindFirstActive<UI_Report>();
        return report && report->Showing();
    }
    if (name == "daily-key") {
        auto* daily = scene.FindFirstActive<DailyKey>();
        return daily && daily->Showing();
    }
    return false;
}

}  // namespace Hatchvale::App
