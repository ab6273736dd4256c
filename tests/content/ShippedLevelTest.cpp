#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/economy/ApproachableAcquirableVisuals.h"
#include "game/economy/IAcquirable.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/harvest/Harvester.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/Map.h"
#include "engine/ui/Text.h"
#include "game/economy/OwnedAcquirable.h"
#include "game/ui/UI_Buy.h"

namespace fs = std::filesystem;
using namespace Hatchvale;

namespace {

// The first shipped level, played through the real main scene over a store file. On that map the
// land below the starting land costs 100 Wood (index 5), and the land below it (index 4) can only be
// reached through it.
constexpr int BOUGHT = 5;
constexpr int BEYOND = 4;
constexpr engine::Vec3 AT_THE_EDGE{-2.5f, 0, 0.6f};  // on the starting land, at the bought land's edge

struct Game {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::PhysicsWorld> physics;

    Game(Content::ContentLibrary& content, const fs::path& store)
        : engine(std::make_unique<engine::Engine>(engine::PreferencesStore::OpenFile(store))),
          physics(std::make_unique<engine::PhysicsWorld>()) {
        MonoServices::Clear();
        ObjectPools::Restart();
        engine->AddFixedStepSystem(physics.get());
        Content::BuildMainScene(engine->GetScene(), content);
        for (int i = 0; i < 60 && !Playing(); ++i) Frame();
    }
    ~Game() {
        engine->RemoveFixedStepSystem(physics.get());
        engine.reset();
        physics.reset();
        MonoServices::Clear();
        ObjectPools::Restart();
    }
    void Frame() { engine->Frame(1.0f / 60); }
    bool Playing() const {
        auto* flow = MonoServices::Get<InGameStateManager>();
        return flow && flow->Current() == flow->State<PlayingState>();
    }
    Land* LandAt(int index) const {
        auto* flow = MonoServices::Get<InGameStateManager>();
        LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
        Map* map = builder ? builder->Map() : nullptr;
        if (!map) return nullptr;
        for (ILand* land : map->Lands())
            if (auto* l = dynamic_cast<Land*>(land); l && l->Index() == index) return l;
        return nullptr;
    }
    static IAcquirable* PurchaseOf(Land& land) {
        auto* state = land.Object().GetComponentInChildren<LandLockedState>(true);
        return state ? state->Acquirable() : nullptr;
    }
    static UI_Buy* TagOf(Land& land) {
        auto* visuals = land.Object().GetComponentInChildren<ApproachableAcquirableVisuals>(true);
        return visuals ? visuals->Buy() : nullptr;
    }
    IResource& Balance(const char* kind) const {
        return *MonoServices::Get<Resources>()->Get(engine::AssetLibrary::Main()->Find<ResourceType>(kind));
    }
    engine::KinematicBody& Player(engine::Vec3 at) {
        engine::SceneObject& body = engine->GetScene().CreateObject("TestPlayer");
        body.GetTransform().Position(at);
        body.AddComponent<engine::SphereCollider>(0.4f);
        body.AddComponent<Harvester>();
        return body.AddComponent<engine::KinematicBody>();
    }
};

struct ShippedLevel : ::testing::Test {
    Content::ContentLibrary content;
    fs::path folder = fs::temp_directory_path() / ("hatchvale-shipped-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        content.Load(fs::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override {
        engine::AssetLibrary::SetMain(nullptr);
        fs::remove_all(folder);
    }
    fs::path Store() const { return folder / "preferences.sqlite"; }
};

TEST_F(ShippedLevel, StandingAtTheEdgeBuysTheLandAndItStaysBought) {
    {
        Game game(content, Store());
        ASSERT_TRUE(game.Playing());
        Land& land = *game.LandAt(BOUGHT);
        Land& beyond = *game.LandAt(BEYOND);
        IAcquirable* bought = Game::PurchaseOf(land);
        ASSERT_NE(bought, nullptr);
        IAcquirable& purchase = *bought;
        ASSERT_EQ(purchase.Required(), 100);
        EXPECT_FALSE(Game::TagOf(beyond) && Game::TagOf(beyond)->Showing());
        game.Balance("Wood").Balance(1000);
        int updates = 0;
        purchase.OnUpdated().Subscribe([&](IAcquirable&) { ++updates; });

        game.Player(AT_THE_EDGE);
        for (int i = 0; i < 60 * 20 && !land.Available(); ++i) game.Frame();

        ASSERT_TRUE(land.Available());
        EXPECT_EQ(updates, 75);  // 74 single units, then the rest in one lump
        EXPECT_EQ(game.Balance("Wood").Balance(), 900);
        EXPECT_EQ(game.Balance("UnlockedLands").Balance(), 1);
        EXPECT_TRUE(land.Object().GetComponentInChildren<LandUnlocked>(true)->Animating());  // the pop-up
        bool unlockSound = false;
        for (std::size_t v = 0; v < engine::AudioMixer::Main().VoiceCount(); ++v) {
            const engine::AudioClip* clip = engine::AudioMixer::Main().Voice(v).clip;
            unlockSound |= clip && clip->Name() == "Unlock";
        }
        EXPECT_TRUE(unlockSound);
        game.Frame();
        ASSERT_NE(Game::TagOf(beyond), nullptr);
        EXPECT_TRUE(Game::TagOf(beyond)->Showing());  // reachable now, through the bought land
        EXPECT_EQ(game.engine->Preferences().GetString("Land_5_State"), "_Land_Unlocked_State");

        // Pay part of the land beyond, then stop.
        game.Player({-2.5f, 0, -4.4f});
        for (int i = 0; i < 12; ++i) game.Frame();
    }
    Game again(content, Store());
    Land& land = *again.LandAt(BOUGHT);
    EXPECT_TRUE(land.Available());
    EXPECT_FALSE(land.Object().GetComponentInChildren<LandUnlocked>(true)->Animating());  // no pop-up
    EXPECT_EQ(again.Balance("UnlockedLands").Balance(), 1);
    IAcquirable* beyond = Game::PurchaseOf(*again.LandAt(BEYOND));
    ASSERT_NE(beyond, nullptr);
    IAcquirable& rest = *beyond;
    EXPECT_GT(rest.Current(), 0);
    EXPECT_LT(rest.Current(), rest.Required());
    EXPECT_EQ(again.engine->Preferences().GetInt("Land_4_Resource_Acquire_Current"), rest.Current());
}


// A land priced in unlocked lands is reached, not paid: its tag counts the lands still missing
// (the first level's is 9 lands away at the start), where a paid price counts what is left to pay.
TEST_F(ShippedLevel, ATagOfAReachedPriceShowsWhatIsStillMissing) {
    Game game(content, Store());
    ASSERT_TRUE(game.Playing());
    game.Frame();
    int checked = 0;
    for (int index = 0; index < 16; ++index) {
        Land* land = game.LandAt(index);
        if (!land || land->Available()) continue;
        IAcquirable* purchase = Game::PurchaseOf(*land);
        UI_Buy* tag = Game::TagOf(*land);
        if (!purchase || !tag || !tag->Showing()) continue;
        const engine::Text* label = tag->Object().GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        const bool reached = dynamic_cast<OwnedAcquirable*>(purchase) != nullptr;
        const int missing = reached ? purchase->Required() - purchase->Current() : purchase->Current();
        EXPECT_EQ(label->Value(), std::to_string(missing)) << "land " << index;
        checked += reached ? 1 : 0;
    }
    EXPECT_EQ(checked, 1) << "the first level shows one land priced in lands";
}

// Walking into the portal ends the level: the number advances and survives the wipe, the balances
// go back to their starting values, and the next map is built only once the continue press has
// covered the screen.
TEST_F(ShippedLevel, ThePortalEndsTheLevelAndContinueBuildsTheNextAfterTheFade) {
    Game game(content, Store());
    game.Balance("Wood").Balance(500);
    game.Balance("Stone").Balance(0);
    auto& player = game.Player({4.6f, 0, 4.6f});  // on the instant land, at the corner of the portal's land
    Land& portalLand = *game.LandAt(15);
    for (int i = 0; i < 60 * 10 && !portalLand.Available(); ++i) game.Frame();
    ASSERT_TRUE(portalLand.Available());
    game.engine->Preferences().SetInt("SomethingOfThisLevel", 7);

    player.MovePosition({7.5f, 0, 7.5f});
    for (int i = 0; i < 5 && game.Playing(); ++i) game.Frame();
    auto* flow = MonoServices::Get<InGameStateManager>();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->Current(), flow->State<ReportState>());
    bool portalSound = false;
    for (std::size_t v = 0; v < engine::AudioMixer::Main().VoiceCount(); ++v) {
        const engine::AudioClip* clip = engine::AudioMixer::Main().Voice(v).clip;
        portalSound |= clip && clip->Name() == "Portal";
    }
    EXPECT_TRUE(portalSound);
    engine::PreferencesStore& store = game.engine->Preferences();
    EXPECT_EQ(store.GetInt("CurrentLevelNumber"), 2);
    EXPECT_FALSE(store.HasKey("SomethingOfThisLevel"));
    EXPECT_FALSE(store.HasKey("Land_15_State"));
    EXPECT_EQ(game.Balance("Wood").Balance(), 20);  // the starting balance

    LevelBuilderState* builder = flow->State<LevelBuilderState>();
    ASSERT_NE(builder, nullptr);
    Map* first = builder->Map();
    ASSERT_NE(first, nullptr);
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {270, 180}));
    game.Frame();
    engine::Input::Main().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 0, {270, 180}));
    game.Frame();
    UI_Fader* fader = MonoServices::Get<UI_Fader>();
    ASSERT_NE(fader, nullptr);
    auto* cover = fader->Object().GetComponent<engine::Image>();
    ASSERT_NE(cover, nullptr);
    bool covered = false;
    int frames = 0;
    while (flow->Current() == flow->State<ReportState>() && frames++ < 120) {
        EXPECT_EQ(builder->Map(), first);  // not built yet
        game.Frame();
        covered |= cover->Color().a > 0.99f;
    }
    EXPECT_TRUE(covered);
    for (int i = 0; i < 10 && !game.Playing(); ++i) game.Frame();
    ASSERT_TRUE(game.Playing());
    Map* second = builder->Map();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Object().Name(), "Map_Level2");
}

}  // namespace
