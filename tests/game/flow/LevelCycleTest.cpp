/*
 * Drives one whole turn of the level flow in simulated frames: build under a covered screen, play,
 * walk into the portal, report, then build the second level. SetUp fills the libraries and binds
 * both levels to one map template before BuildServices wires the scene. BuildMap is that
 * template's builder, so it runs from inside the flow and leaves probes (count, cover alpha, time)
 * for the test to read. The test body steps time with Frames or RunUntil and checks state, stored
 * keys and balances, each stage starting from what the last one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Image.h"
#include "game/animation/ColorFromTo.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedImageColorSetter.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioPlay.h"
#include "game/core/DeltaTime.h"
#include "game/core/WaitTime.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/Dragons.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/Resources.h"
#include "game/map/ChangeableTheme.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MapLevel.h"
#include "game/flow/PlayingState.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "game/flow/UI_Report.h"
#include "game/harvest/Harvester.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/map/Map.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_Button.h"
#include "tests/kit/Frames.h"
#include "tests/kit/FakeLand.h"
#include "engine/render/Camera.h"
#include "game/player/DefaultCamera.h"
#include "game/player/Followable.h"
#include "game/player/Movement.h"
#include "game/player/UI_Joystick.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Evolutions.h"

namespace {

using namespace Hatchvale;

constexpr float FRAME = 1.0f / 60;
// Sets the fader's duration and the frame counts in the test: half a second is about 30 frames of
// 1/60 s.
constexpr float FADE = 0.5f;

// The game's services and screens around the flow, a one-land map with a portal on it, and two
// levels that differ by their theme.
struct LevelCycleTest : ::testing::Test {
    void SetUp() override {
        engine.AddFixedStepSystem(&world);

        // Each kind is registered before the first asset of its name is added, and flame must
        // exist before the evolution line can point to it.
        library.RegisterKind<ResourceType>("Resources");
        library.RegisterKind<DragonType>("Dragons");
        library.RegisterKind<DragonEvolutionSettings>("Evolutions");
        wood = library.Add("Resources", "Wood", std::make_unique<ResourceType>());
        lands = library.Add("Resources", "Lands", std::make_unique<ResourceType>());
        flame = library.Add("Dragons", "Flame", std::make_unique<DragonType>());
        auto line = std::make_unique<DragonEvolutionSettings>();
        line->Baby = flame;
        line->Adult = library.Add("Dragons", "Blaze", std::make_unique<DragonType>());
        library.Add("Evolutions", "FlameToBlaze", std::move(line));
        engine::AssetLibrary::SetMain(&library);

        // The balance a wiped save falls back to: the test raises wood to 500 and expects 25 again
        // once the report has begun.
        starting.Groups({{wood, 25}});
        // The two fades mirror each other in the last component, alpha: cover goes from 0 to 1,
        // uncover from 1 to 0.
        cover.From = {0, 0, 0, 0};
        cover.To = {0, 0, 0, 1};
        uncover.From = {0, 0, 0, 1};
        uncover.To = {0, 0, 0, 0};
        fade.Duration = FADE;
        desert.Texture = "Sand";
        snow.Texture = "Snow";

        // Only registers the builder. BuildMap reads image, which is null until BuildServices has
        // run, so no map may be built from this template before then.
        map = &templates.Add("TestMap", [this](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            return BuildMap(s, parent);
        });
        // Both levels share one template, so the ground texture is what tells their maps apart:
        // "Sand" for the first, "Snow" for the second.
        first.MapTemplate = second.MapTemplate = "TestMap";
        first.Theme = &desert;
        second.Theme = &snow;
        // A failed bind ends SetUp here, and GoogleTest then skips the test body, so the flow is
        // not run with a level that has no map.
        ASSERT_TRUE(first.BindMap(templates));
        ASSERT_TRUE(second.BindMap(templates));

        BuildServices();
    }
    // Both registrations point at members of this fixture, so they are taken back before those
    // members are destroyed.
    void TearDown() override {
        engine.RemoveFixedStepSystem(&world);
        engine::AssetLibrary::SetMain(nullptr);
    }

    engine::SceneObject& BuildMap(engine::Scene& s, engine::SceneObject* parent) {
        // These three probes are taken at the moment of building, since the cover and the clock
        // have moved on by the time the test can look.
        ++builds;
        coverWhenBuilt = image->Color().a;
        builtAt = engine::Time::Now();
        engine::SceneObject& root = s.CreateObject("Map", parent);
        Map& m = root.AddComponent<Map>();
        m.SetWorldSize({5, 5});
        m.SetRadius(2.5f);
        m.SetHolder(&root);

        engine::SceneObject& land = s.CreateObject("Land", &root);
        land.AddComponent<engine::BoxCollider>(engine::Vec3{5, 0.2f, 5}).IsTrigger(true);
        // Sunk one unit, the thin land trigger stays clear of the test bodies, which are spheres
        // of radius 0.3 moving at height 0.
        land.GetTransform().LocalPosition({0, -1, 0});
        // The least land the map can find: open from the start, counting what the map asks of it.
        auto& counting = land.AddComponent<kit::FakeLandObject>();
        counting.starting = counting.instantly = counting.available = true;
        engine::SceneObject& ground = s.CreateObject("Ground", &land);
        // The one renderer that BuildMap adds, so Themed() finds this one when it searches the map
        // for its ground texture.
        ground.AddComponent<engine::Renderer>().SharedMaterial(&environment);
        land.AddComponent<ChangeableTheme>();

        engine::SceneObject& portal = s.CreateObject("Portal", &root);
        // Lies on the line the test bodies walk: they start at x = -1.5 and move towards positive
        // x at height 0.
        portal.GetTransform().LocalPosition({1.5f, 0, 0});
        portal.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1}).IsTrigger(true);
        portal.AddComponent<Portal>();
        return root;
    }

    // Builds the long-lived part of the scene once per test. The raw pointers kept in the fixture
    // refer to components owned by the scene, so they hold as long as these objects are not
    // destroyed.
    void BuildServices() {
        const engine::Template& sound =
            templates.Add("ReportSound", [this](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& root = s.CreateObject("ReportSound", parent);
                engine::AudioSource& source = root.AddComponent<engine::AudioSource>();
                source.Clip(&jingle);
                InstantAudioPlay& play = root.AddComponent<InstantAudioPlay>();
                play.SetSource(&source);
                root.AddComponent<Audio>().SetPlay(&play);
                return root;
            });
        // The report is given the Audio of the template's prototype, not one placed under
        // Services, so the sound template has to be added before the report is wired.
        Audio* reportSound = sound.PrototypeComponent<Audio>();

        // Stays open to the end of the method, so all services are added and wired to each other
        // within one scope, before the first frame runs.
        engine::Scene::BuildScope load(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        saves = &scene.CreateObject("SaveManager", &services).AddComponent<SaveManager>();
        // The player's walker and its joystick (bare: no body, nothing to draw), which the flow
        // stops and lets go at each change of state.
        engine::SceneObject& walker = scene.CreateObject("Walker", &services);
        walker.AddComponent<Movement>();
        scene.CreateObject("Joystick", &services).AddComponent<UI_Joystick>();
        Resources& r = scene.CreateObject("Resources", &services).AddComponent<Resources>();
        r.SetStarting(&starting);
        r.SetDisclude(lands);
        resources = &r;
        dragons = &scene.CreateObject("Dragons", &services).AddComponent<Dragons>();
        LevelManager& levels = scene.CreateObject("LevelManager", &services).AddComponent<LevelManager>();
        // The order here is the order of play: level number 1 is first, number 2 is second.
        levels.SetLevels({&first, &second});
        manager = &levels;

        engine::SceneObject& faderObject = scene.CreateObject("Fader", &services);
        image = &faderObject.AddComponent<engine::Image>();
        PercentageAnimation& percentage = faderObject.AddComponent<PercentageAnimation>();
        percentage.SetDeltaTime(&clock);
        fadeAnimation = &percentage;
        PercentageBasedImageColorSetter& setter = faderObject.AddComponent<PercentageBasedImageColorSetter>();
        setter.SetImage(image);
        UI_Fader& fader = faderObject.AddComponent<UI_Fader>();
        fader.SetPercentageAnimation(&percentage);
        fader.SetSetter(&setter);
        // Fading in means that the cover appears, so it takes the colors going to alpha 1; fading
        // out takes those that clear the screen.
        fader.SetFadeIn(&cover);
        fader.SetFadeOut(&uncover);
        fader.SetDurationCurve(&fade);

        engine::SceneObject& flowObject = scene.CreateObject("InGameStateManager", &services);
        WaitTime& wait = flowObject.AddComponent<WaitTime>();
        flow = &flowObject.AddComponent<InGameStateManager>();
        flow->SetWait(&wait);
        // The resource that is set back to 0 whenever a level is built; the test gives it 3 and
        // later 4 to see both resets.
        flow->SetLand(lands);

        engine::SceneObject& reportObject = scene.CreateObject("Report", &services);
        // The visuals are a child of the object that holds UI_Report, so hiding them leaves the
        // report's own object active.
        visuals = &scene.CreateObject("Visuals", &reportObject);
        button = &scene.CreateObject("Continue", visuals).AddComponent<UI_Button>();
        visuals->SetActive(false);
        UI_Report& report = reportObject.AddComponent<UI_Report>();
        report.SetVisuals(visuals);
        report.SetButton(button);
        report.SetAudio(reportSound);

        // What play has beside the flow: the camera that tours the new map and the two dragon
        // screens the builder fills for each level (bare here).
        engine::SceneObject& view = scene.CreateObject("View", &services);
        auto& follow = view.AddComponent<DefaultCamera>();
        follow.SetCamera(&view.AddComponent<engine::Camera>());
        follow.SetFollowable(&walker.AddComponent<Followable>());
        scene.CreateObject("Book", &services).AddComponent<UI_Book>();
        scene.CreateObject("Evolutions", &services).AddComponent<UI_Evolutions>();
    }

    // Makes a walker for the portal. Both walkers in the test come from here and differ in nothing
    // but the Harvester component and the name, so a different outcome is due to that component.
    // The caller sets the velocity; the scene owns the body.
    engine::KinematicBody& Body(const char* name, bool harvester, engine::Vec3 at) {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().Position(at);
        engine::KinematicBody& body = object.AddComponent<engine::KinematicBody>();
        object.AddComponent<engine::SphereCollider>(0.3f);
        if (harvester) object.AddComponent<Harvester>();
        return body;
    }

    void Frames(int count) { kit::Frames(engine, count, FRAME); }
    // Steps frames until the flow's current state is a T, giving up after maxFrames. Callers wrap
    // it in ASSERT_TRUE, because the checks after it make no sense in another state.
    template <class T>
    bool RunUntil(int maxFrames) {
        return kit::FramesUntil(
            engine, [&] { return dynamic_cast<T*>(flow->Current()) != nullptr; }, maxFrames, FRAME);
    }
    // Asks the builder state even while another state is current, so the map can also be inspected
    // during play and behind the report.
    Map* CurrentMap() const { return flow->State<LevelBuilderState>()->Map(); }
    kit::FakeLandObject* CurrentLand() const {
        Map* m = CurrentMap();
        return m ? m->Object().GetComponentInChildren<kit::FakeLandObject>() : nullptr;
    }
    // Returns "(none)" when there is no map or no renderer, so a comparison fails with readable
    // text instead of following a null pointer.
    std::string Themed() const {
        Map* m = CurrentMap();
        engine::Renderer* ground = m ? m->Object().GetComponentInChildren<engine::Renderer>() : nullptr;
        return ground ? ground->GetTexture(engine::ShaderProperty::ToId("_BaseMap")) : "(none)";
    }

    // Declared before engine, and members are destroyed in reverse order, so the world outlives
    // the engine that steps it.
    engine::PhysicsWorld world;
    engine::Engine engine;
    // This reference and store below are taken from engine, so engine has to be declared above
    // them.
    engine::Scene& scene = engine.GetScene();
    engine::PreferencesStore& store = engine.Preferences();
    engine::AssetLibrary library;
    engine::TemplateLibrary templates;

    const ResourceType* wood = nullptr;
    const ResourceType* lands = nullptr;
    const DragonType* flame = nullptr;
    BalanceProvider starting;
    ColorFromTo cover;
    ColorFromTo uncover;
    DurationCurve fade;
    DefaultDeltaTime clock;
    Theme desert;
    Theme snow;
    engine::Material environment{"Environment_01"};
    engine::AudioClip jingle = engine::AudioClip::Silence("Jingle", 1, 8000);
    MapLevel first;
    MapLevel second;
    const engine::Template* map = nullptr;

    SaveManager* saves = nullptr;
    Resources* resources = nullptr;
    Dragons* dragons = nullptr;
    LevelManager* manager = nullptr;
    engine::Image* image = nullptr;
    PercentageAnimation* fadeAnimation = nullptr;
    InGameStateManager* flow = nullptr;
    engine::SceneObject* visuals = nullptr;
    UI_Button* button = nullptr;

    // Counts playing sources on active objects of the scene: 0 shows that the report has not
    // sounded, 1 that it sounded once.
    int PlayingSounds() const {
        int playing = 0;
        std::vector<engine::AudioSource*> sources;
        scene.FindAllActive(sources);
        for (const engine::AudioSource* source : sources) playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }

    int builds = 0;
    // Starts at a value no alpha can have, as builtAt starts at an impossible time, so checks on
    // either fail if BuildMap has not run.
    float coverWhenBuilt = -1;
    double builtAt = -1;
};

TEST_F(LevelCycleTest, BuildPlayReportAndBuildTheNextLevel) {
    // Set before the first frame, so that the 0 expected afterwards can come only from the
    // builder's reset.
    resources->Get(lands)->Balance(3);

    // First frame: the screen is covered and the first level's map stands, not yet built.
    Frames(1);
    ASSERT_NE(dynamic_cast<LevelBuilderState*>(flow->Current()), nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_FLOAT_EQ(coverWhenBuilt, 1);
    EXPECT_EQ(resources->Get(lands)->Balance(), 0);
    ASSERT_NE(CurrentLand(), nullptr);
    // The fake land still reads -1 here and 0 once the map is laid out, which separates creating
    // the map from initializing it.
    EXPECT_EQ(CurrentLand()->initialized, -1);

    // A moment later it is themed, laid out and begun, and the cover lifts.
    ASSERT_TRUE(RunUntil<PlayingState>(10));
    // Compared with WAIT itself, so the wait is counted from the start of the run; two frames,
    // about 0.033 s, allow for the rounding to whole frames.
    EXPECT_NEAR(engine::Time::Now(), LevelBuilderState::WAIT, 2 * FRAME);
    // Kept to compare ticks behind the report. Once the next map is built this pointer may only be
    // compared, not followed, because its land is gone.
    kit::FakeLandObject* land = CurrentLand();
    EXPECT_EQ(land->initialized, 0);
    EXPECT_EQ(land->begun, 1);
    EXPECT_EQ(Themed(), "Sand");
    // One second, twice the fade, so the cover must be fully clear; the land should have ticked on
    // nearly all of these 60 frames.
    Frames(60);
    EXPECT_FLOAT_EQ(image->Color().a, 0);
    EXPECT_GT(land->ticks, 50);

    // Progress of the level, all of which the report wipes.
    resources->Get(wood)->Balance(500);
    dragons->Get(flame)->Unlock();
    store.SetString("Land_0_State", "_Land_Unlocked_State");
    int reports = 0;
    bool unlockedWhenShown = false;
    int numberWhenShown = 0;
    ReportState* report = flow->State<ReportState>();
    // Takes a snapshot as the report begins, because the wipe has already happened when RunUntil
    // returns. It pins the order: the number goes up to 2 first, the report begins while the
    // dragon still counts as unlocked this level, and only then is progress cleared.
    report->OnBegin.Subscribe([&] {
        ++reports;
        unlockedWhenShown = dragons->Get(flame)->UnlockedThisLevel();
        numberWhenShown = store.GetInt(LevelManager::KEY);
    });

    // A body without a harvester walks straight through the portal.
    engine::KinematicBody& stranger = Body("Stranger", false, {-1.5f, 0, 0});
    // Three units a second for 90 frames is 4.5 units, from -1.5 to 3, which carries the body
    // right across the portal at 1.5.
    stranger.Velocity = {3, 0, 0};
    Frames(90);
    EXPECT_NE(dynamic_cast<PlayingState*>(flow->Current()), nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(PlayingSounds(), 0);
    // Removed so that only the harvester can touch the portal from here on.
    scene.Destroy(stranger.Object());

    // The harvester does not.
    engine::KinematicBody& player = Body("Player", true, {-1.5f, 0, 0});
    player.Velocity = {3, 0, 0};
    ASSERT_TRUE(RunUntil<ReportState>(90));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(unlockedWhenShown);
    EXPECT_EQ(numberWhenShown, 2);
    EXPECT_TRUE(visuals->ActiveSelf());
    EXPECT_EQ(PlayingSounds(), 1);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 2);  // written back after the wipe
    EXPECT_FALSE(store.HasKey("Land_0_State"));
    EXPECT_EQ(resources->Get(wood)->Balance(), 25);
    EXPECT_FALSE(dragons->Get(flame)->UnlockedThisLevel());
    EXPECT_EQ(manager->GetCurrent<MapLevel>(), &second);

    // The level stands still behind the report, and the portal means nothing any more.
    const int ticks = land->ticks;
    // Back at the start with its velocity unchanged, the harvester crosses the portal a second
    // time within these 90 frames. A second report or a number of 3 would show that the portal
    // still counts.
    player.MovePosition({-1.5f, 0, 0});
    Frames(90);
    EXPECT_EQ(land->ticks, ticks);
    EXPECT_EQ(reports, 1);
    EXPECT_NE(dynamic_cast<ReportState*>(flow->Current()), nullptr);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 2);

    // Continue hides the report at once and covers the screen; the next map only after the fade.
    resources->Get(lands)->Balance(4);
    const double pressed = engine::Time::Now();
    button->OnPressed.Raise();
    EXPECT_FALSE(visuals->ActiveSelf());
    EXPECT_TRUE(fadeAnimation->Playing());
    // The division is cut to a whole number and two more are taken off, so this stops just short
    // of the fade's end, while the old map and the report state must still be there.
    Frames(static_cast<int>(FADE / FRAME) - 2);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(CurrentMap(), nullptr);
    EXPECT_NE(dynamic_cast<ReportState*>(flow->Current()), nullptr);

    // The few frames left of the fade, with some to spare.
    ASSERT_TRUE(RunUntil<LevelBuilderState>(10));
    EXPECT_EQ(builds, 2);
    // The small tolerance covers rounding in the summed frame times; a map built before the fade
    // had ended would be earlier by whole frames of about 0.017 s.
    EXPECT_GE(builtAt, pressed + FADE - 1e-4);
    EXPECT_FLOAT_EQ(coverWhenBuilt, 1);
    EXPECT_FALSE(visuals->ActiveSelf());
    EXPECT_EQ(resources->Get(lands)->Balance(), 0);
    EXPECT_NE(CurrentLand(), land);  // a fresh map; the old one is gone

    ASSERT_TRUE(RunUntil<PlayingState>(10));
    EXPECT_EQ(Themed(), "Snow");
    EXPECT_EQ(CurrentLand()->begun, 1);
    // The first active map in the scene has to be the new one, so the old map was not left
    // standing beside it.
    EXPECT_EQ(scene.FindFirstActive<Map>(), CurrentMap());
    // Building a level leaves the number alone; it went up once, when the portal was reached.
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 2);
}

}  // namespace
