#include "content/MainScene.h"

#include "content/CoachMarkRecipes.h"
#include "content/ContentLibrary.h"
#include "content/TitleRecipes.h"
#include "content/DailyKeyRecipes.h"
#include "content/WhileAwayRecipes.h"
#include "content/HudRecipes.h"
#include "content/PickupRecipes.h"
#include "content/UiParts.h"
#include "content/Recipes.h"
#include "content/ScreenRecipes.h"
#include "content/RewardRecipes.h"
#include "content/SettingsRecipes.h"
#include "content/ReportGemsRecipes.h"
#include "content/WardrobeRecipes.h"
#include "content/UpgradeRecipes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "game/audio/Audio.h"
#include "game/audio/Haptics.h"
#include "game/audio/Moments.h"
#include "game/audio/Music.h"
#include "game/audio/Volume.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/core/Poolable.h"
#include "game/core/PoolWarm.h"
#include "game/core/WaitTime.h"
#include "game/dragons/Dragons.h"
#include "game/dragons/Skins.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/flow/UI_LandArrow.h"
#include "game/flow/UI_Report.h"
#include "game/rewards/DailyKey.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsButton.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_Upgrades.h"
#include "game/ui/UI_Wardrobe.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/OnPortalSoundResponse.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/MapLevel.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/LevelManager.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/harvest/Harvester.h"
#include "game/player/CameraShaker.h"
#include "game/player/DefaultCamera.h"
#include "game/player/UI_Cursor.h"
#include "game/player/ShakePreset.h"
#include "game/player/Followable.h"
#include "game/player/Movement.h"
#include "game/player/ScreenFieldOfView.h"
#include "game/player/UI_Joystick.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale::Content {

using engine::SceneObject;

namespace {
// The camera sits this high above the player and this far behind it, looking down at it.
constexpr float PLAYER_CAMERA_HEIGHT = 16;  // high enough to see the lands around the one the player is on
constexpr float PLAYER_CAMERA_DISTANCE = 10;

// What play takes from pools again and again, made while a level is built: bursts and gain
// labels fly by the dozen while a land is paid and the sounds overlap, so those are made up to
// their caps; a kind's strip entry shows once at a time, the first time that kind is earned.
std::vector<PoolWarm> PlayPools(ContentLibrary& content) {
    std::vector<std::pair<std::string, bool>> names = {{RESOURCE_GAIN, true}, {COLLECT_SOUND, true},
                                                       {PICKUP_SOUND, true},  {UNLOCK_SOUND, true},
                                                       {HIT_SOUND, true},     {PICKUP_SPARKLE, true}};
    for (const ResourceType* kind : content.Assets().Folder<ResourceType>("Resources")) {
        if (kind == content.UnlockedLands()) continue;
        names.emplace_back(RESOURCE_PARTICLE_PREFIX + kind->engine::DataAsset::Name(), true);
        names.emplace_back(RESOURCE_ENTRY_PREFIX + kind->engine::DataAsset::Name(), false);
    }
    std::vector<PoolWarm> pools;
    for (const auto& [name, toCap] : names)
        if (auto* pooled = content.Template(name).PrototypeComponent<Poolable>())
            pools.push_back({pooled, toCap ? pooled->Limit() : 1});
    return pools;
}
struct Panels {
    UI_Upgrades* upgrades;
    UI_Report* report;
    UI_Book* book;
    UI_Evolutions* evolutions;
    UI_Rewards* chests;
    UI_Settings* settings;
    UI_Wardrobe* wardrobe;
};

// Escape and the back key close the topmost panel, listed as they are drawn, bottom first.
void BuildBackKey(engine::Scene& scene, SceneObject& services, Panels p) {
    auto& key = scene.CreateObject("BackKey", &services).AddComponent<UI_BackKey>();
    if (p.upgrades) key.Add([u = p.upgrades] { return u->IsOpen(); }, [u = p.upgrades] { u->Close(); });
    if (p.report) key.Hold([r = p.report] { return r->Showing(); });
    if (p.book) key.Add([b = p.book] { return b->Showing(); }, [b = p.book] { b->Close(); });
    if (p.evolutions) key.Add([e = p.evolutions] { return e->Showing(); }, [e = p.evolutions] { e->Close(); });
    if (p.chests) key.Add([c = p.chests] { return c->IsOpen(); }, [c = p.chests] { c->Close(); });
    if (p.settings) {
        key.Add([s = p.settings] { return s->IsOpen(); }, [s = p.settings] { s->Close(); });
        key.SetFallback([s = p.settings] { s->Open(); });
    }
    // Drawn over everything else, the report included.
    if (p.wardrobe) key.Add([w = p.wardrobe] { return w->IsOpen(); }, [w = p.wardrobe] { w->Close(); });
}
}  // namespace

engine::SceneObject& BuildMainScene(engine::Scene& scene, ContentLibrary& content) {
    engine::SceneObject* root = nullptr;
    {
        // Everything is constructed before anything wakes, as when a scene file loads.
        engine::Scene::BuildScope load(scene);
        root = &scene.CreateObject("Game");

        engine::SceneObject& services = scene.CreateObject("Services", root);
        scene.CreateObject("SaveManager", &services).AddComponent<SaveManager>();
        auto& resources = scene.CreateObject("Resources", &services).AddComponent<Resources>();
        resources.SetStarting(content.StartingBalances());
        resources.SetDisclude(content.UnlockedLands());
        scene.CreateObject("ResourceFactory", &services)
            .AddComponent<ResourceFactory>()
            .SetType(content.UnlockedLands());
        scene.CreateObject("Dragons", &services).AddComponent<Dragons>();
        scene.CreateObject("Skins", &services).AddComponent<Skins>();
        std::vector<const Level*> levels(content.Levels().begin(), content.Levels().end());
        scene.CreateObject("LevelManager", &services).AddComponent<LevelManager>().SetLevels(std::move(levels));
        // After the save manager, so that the music's mute can follow the save wipes from the start.
        auto& music = scene.CreateObject("Music", &services).AddComponent<Music>();
        music.SetAudio(content.Template(MUSIC).PrototypeComponent<Audio>());
        music.SetPlayOnAwake(true);
        // A shimmer as the player steps through a portal, whichever map it stands on.
        scene.CreateObject("PortalSound", &services)
            .AddComponent<OnPortalSoundResponse>()
            .SetAudio(content.Template(PORTAL_SOUND).PrototypeComponent<Audio>());

        // The player: a body that walks on the ground and carries the harvester every trigger
        // recognises.
        engine::SceneObject& player = scene.Instantiate(content.Template(PLAYER), root);
        auto& followable = *player.GetComponent<Followable>();

        // The camera rig follows the player; the lens sits on a child so a shake adds to the follow.
        engine::SceneObject& rig = scene.CreateObject("CameraRig", root);
        engine::SceneObject& lens = scene.CreateObject("Main Camera", &rig);
        // The follow only moves the rig; the lens looks down at the player from its offset.
        lens.GetTransform().LocalRotation(
            engine::Quat::LookRotation({0, -PLAYER_CAMERA_HEIGHT, PLAYER_CAMERA_DISTANCE}, engine::Vec3::Up()));
        auto& camera = lens.AddComponent<engine::Camera>();
        camera.FieldOfView = 50;
        // 50 degrees on a 540 x 960 screen; on any other shape the world keeps the tags' scale.
        auto& lensFit = lens.AddComponent<ScreenFieldOfView>();
        lensFit.SetCamera(&camera);
        lensFit.SetReference(50, {540, 960});
        auto& follow = rig.AddComponent<DefaultCamera>();
        follow.SetCamera(&camera);
        follow.SetShaker(&lens.AddComponent<CameraShaker>());
        // A land popping up, a hatch and an evolution shake the view a little.
        Moments::Shake(Moment::LandBought, content.Assets().Find<ShakePreset>("LandPop"));
        Moments::Shake(Moment::EggHatched, content.Assets().Find<ShakePreset>("Hatch"));
        Moments::Shake(Moment::Evolved, content.Assets().Find<ShakePreset>("Evolve"));
        follow.SetFollowable(&followable);
        follow.SetDirection({0, 0, -1});
        follow.SetPlayerOffset(PLAYER_CAMERA_HEIGHT, PLAYER_CAMERA_DISTANCE);
        follow.SetDragonOffset(7, 5);

        // The fader covers everything, the report and the panels too: a screen of its own, drawn
        // after the main one, made before the level cycle that takes it.
        engine::SceneObject& cover = scene.CreateObject("Cover", root);
        cover.AddComponent<engine::RectTransform>();
        cover.AddComponent<engine::Canvas>().SortingOrder(20);
        cover.AddComponent<engine::CanvasScaler>();
        scene.Instantiate(content.Template(FADER), &cover);
        // The level cycle after the player and the fader: its states take the player's movement
        // and the fader when it wakes, so both have registered themselves by then; the screens
        // after it take the cycle.
        engine::SceneObject& flow = scene.CreateObject("InGameStateManager", &services);
        auto& wait = flow.AddComponent<WaitTime>();
        auto& manager = flow.AddComponent<InGameStateManager>();
        manager.SetWait(&wait);
        manager.SetLand(content.UnlockedLands());
        manager.SetPools(PlayPools(content));

        engine::SceneObject& ui = scene.CreateObject("Screen", root);
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>().SortingOrder(10);
        // Laid out for 540 x 960, in proportion on any screen, and never narrower than that: on a
        // tall phone the counters and buttons along the top still fit side by side.
        ui.AddComponent<engine::CanvasScaler>().KeepReferenceWidth(true);
        ui.AddComponent<engine::EventSystem>();
        // The floating joystick: shown where a drag begins.
        engine::SceneObject& base = scene.CreateObject("JoystickBase", &ui);
        auto& baseRect = base.AddComponent<engine::RectTransform>();
        baseRect.SizeDelta({170, 170});
        auto& baseImage = base.AddComponent<engine::Image>();
        baseImage.Sprite("JoystickBase");
        baseImage.RaycastTarget(false);
        engine::SceneObject& knob = scene.CreateObject("JoystickKnob", &base);
        knob.AddComponent<engine::RectTransform>().SizeDelta({70, 70});
        auto& knobImage = knob.AddComponent<engine::Image>();
        knobImage.Sprite("JoystickKnob");
        knobImage.RaycastTarget(false);
        base.SetActive(false);
        auto& joystick = scene.CreateObject("Joystick", &services).AddComponent<UI_Joystick>();
        joystick.SetMain(&baseRect);
        joystick.SetMiddle(&knob.GetTransform());

        // The resource strip and the currency counters along the top.
        SceneObject& hud = BuildResourceStrip(content, scene, &ui);
        SceneObject& hint = BuildJoystickHint(content, scene, &ui);
        // One arrow at a time: the edge's arrow waits while the first steps' hint points.
        auto* edge = hud.GetComponentInChildren<UI_LandArrow>(true);
        if (auto* around = hint.GetComponentInChildren<UI_LandArrow>(true); edge && around) edge->SetGiveWayTo(around);
        // Chests, upgrades and settings: the board and the upgrades' reset live with the services.
        Rewards& rewards = BuildRewards(content, scene, &services);
        BuildUpgradeManager(content, scene, &services);
        UI_Upgrades* upgrades = BuildUpgradesPanel(content, scene, &ui).GetComponent<UI_Upgrades>();
        // The report hides the strip and counters while it shows: behind it the balances are
        // already the next level's.
        auto* report = scene.Instantiate(content.Template(REPORT), &ui).GetComponent<UI_Report>();
        if (report) report->SetHud(&hud);
        SceneObject& buttons = scene.CreateObject("Buttons", &ui);
        UiFill(buttons);
        buttons.AddComponent<engine::SafeArea>();  // clear of a notch, rounded corners and a home bar
        // The dragon book and the evolutions screen cover the buttons while they show (the
        // report never shows with them).
        auto* book = scene.Instantiate(content.Template(BOOK_SCREEN), &ui).GetComponent<UI_Book>();
        auto* evolutions = scene.Instantiate(content.Template(EVOLUTIONS_SCREEN), &ui).GetComponent<UI_Evolutions>();
        SceneObject& daily = BuildDailyKey(content, scene, &ui);
        BuildWhileAway(content, scene, &ui, daily.GetComponent<DailyKey>());
        UI_Rewards& chests = BuildRewardScreen(content, scene, &ui);
        UI_Settings& settings = BuildSettingsPanel(content, scene, &ui);
        SceneObject& chestButton = BuildChestButton(content, scene, &buttons, chests, rewards);
        BuildSettingsButton(content, scene, &buttons, settings);
        UI_Wardrobe& wardrobe = BuildWardrobe(content, scene, &ui);
        BuildWardrobeButton(content, scene, &buttons, wardrobe);
        if (report)
            for (engine::Transform* child : report->Object().GetTransform().Children())
                if (child->Object().Name() == "Visuals") {
                    BuildReportWardrobeButton(content, scene, child->Object(), wardrobe);
                    BuildReportGems(content, scene, report->Object(), child->Object());
                }
        BuildDebugKeys(content, scene, &services, &ui, settings);
        // The report stands alone: the buttons and the hint over the map fold away with the
        // counters.
        if (report) {
            report->AddHud(&buttons);
            report->AddHud(&hint);
            if (book && book->OpenButton()) report->AddHud(&book->OpenButton()->Object());
        }
        BuildBackKey(scene, services, {upgrades, report, book, evolutions, &chests, &settings, &wardrobe});
        // Where the mouse drives the joystick, on a desktop; a finger needs no marker.
        engine::SceneObject& cursor = scene.CreateObject("Cursor", &ui);
        cursor.AddComponent<engine::RectTransform>().SizeDelta({44, 44});
        engine::SceneObject& cursorLook = scene.CreateObject("Look", &cursor);
        cursorLook.AddComponent<engine::RectTransform>().SizeDelta({44, 44});
        auto& cursorImage = cursorLook.AddComponent<engine::Image>();
        cursorImage.Sprite("JoystickKnob");
        cursorImage.Color({1, 1, 1, 0.7f});
        cursorImage.RaycastTarget(false);
        auto& marker = cursor.AddComponent<UI_Cursor>();
        marker.SetVisuals(&cursorLook);
        marker.SetMouseOnly(true);
        // The first hour's coach marks, over the screen's panels.
        BuildCoachMarks(content, scene, root,
                        {upgrades, report, book, evolutions, &chests, chestButton.GetComponent<UI_RewardsButton>(),
                         &settings, &wardrobe, daily.GetComponent<DailyKey>()});
        // The title, over everything but the fader; the front end offers it.
        BuildTitle(content, scene, root, ui.GetComponent<engine::Canvas>());
    }
    // The settings and the currencies write themselves back after every save wipe from their first
    // use on: use them from the start, so a run's save does not depend on what it happened to
    // touch first.
    Volume::Muted();
    Haptics::Enabled();
    Wallet::Get<Gems>();
    Wallet::Get<Keys>();
    return *root;
}

}  // namespace Hatchvale::Content
