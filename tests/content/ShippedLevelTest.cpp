#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/ui/ApproachableAcquirableVisuals.h"
#include "game/economy/IAcquirable.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "game/flow/UI_Report.h"
#include "game/ui/UI_Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/harvest/Harvester.h"
#include "game/harvest/Harvest.h"
#include "game/harvest/Pickable.h"
#include "game/map/Land.h"
#include "game/map/LandLockedState.h"
#include "game/map/LandUnlocked.h"
#include "game/map/Map.h"
#include "game/map/PayPads.h"
#include "engine/ui/Text.h"
#include "game/economy/OwnedAcquirable.h"
#include "game/ui/UI_Buy.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "tests/kit/TempFolder.h"

namespace fs = std::filesystem;
using namespace Hatchvale;

namespace {

// The first shipped level, played through the real main scene over a store file. On that map the
// land below the starting land costs 100 Wood (index 5), and the land below it (index 4) can only be
// reached through it.
constexpr int BOUGHT = 5;
constexpr int BEYOND = 4;
constexpr engine::Vec3 AT_THE_EDGE{-2.5f, 0, 0.6f};  // on the starting land, on the bought land's pad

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
    kit::TempFolder temp{"hatchvale-shipped"};
    fs::path folder = temp.Path();
    void SetUp() override {
        content.Load(fs::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
    }
    void TearDown() override { engine::AssetLibrary::SetMain(nullptr); }
    fs::path Store() const { return folder / "preferences.sqlite"; }
};

TEST_F(ShippedLevel, StandingOnThePadBuysTheLandAndItStaysBought) {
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
        // The tag pulses with the payments but never shrinks below its size, so its number stays readable.
        float smallest = 1, largest = 1;
        for (int i = 0; i < 60 * 20 && !land.Available(); ++i) {
            game.Frame();
            UI_Buy* tag = Game::TagOf(land);
            auto* pulse = tag ? tag->Object().GetComponentInChildren<PercentageBasedTransformScaleSetter>() : nullptr;
            if (!pulse) continue;
            smallest = std::min(smallest, pulse->GetTransform().LocalScale().x);
            largest = std::max(largest, pulse->GetTransform().LocalScale().x);
        }

        ASSERT_TRUE(land.Available());
        EXPECT_GE(smallest, 0.999f);
        EXPECT_GT(largest, 1.05f);
        EXPECT_LE(largest, 1.2f);
        EXPECT_EQ(updates, 75);  // 74 single units, then the rest in one lump
        EXPECT_EQ(game.Balance("Wood").Balance(), 900);
        EXPECT_EQ(game.Balance("UnlockedLands").Balance(), 1);
        EXPECT_TRUE(land.Object().GetComponentInChildren<LandUnlocked>(true)->Animating());  // the pop-up
        // What stands on the land grows with it, from small to its full size.
        const auto* tree = land.Object().GetComponentInChildren<Harvest>(true);
        ASSERT_NE(tree, nullptr);
        const float early = tree->GetTransform().LossyScale().x;
        bool unlockSound = false;
        for (std::size_t v = 0; v < engine::AudioMixer::Main().VoiceCount(); ++v) {
            const engine::AudioClip* clip = engine::AudioMixer::Main().Voice(v).clip;
            unlockSound |= clip && clip->Name() == "Unlock";
        }
        EXPECT_TRUE(unlockSound);
        for (int i = 0; i < 60; ++i) game.Frame();
        EXPECT_LT(early, tree->GetTransform().LossyScale().x * 0.5f);
        EXPECT_NEAR(tree->GetTransform().LossyScale().x, tree->GetTransform().LocalScale().x, 1e-3f);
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
    EXPECT_GT(rest.Owed(), 0);
    EXPECT_LT(rest.Owed(), rest.Required());
    EXPECT_EQ(again.engine->Preferences().GetInt("Land_4_Resource_Acquire_Current"), rest.Owed());
}


// A locked land takes payment only from a player on one of its pads, and a pad is live only on an
// edge the land shares with an open land. A corner of the starting land touches two lands for sale
// (and a third across the diagonal) and pays none of them.
TEST_F(ShippedLevel, OnlyALivePadTakesPaymentAndACornerTakesNone) {
    Game game(content, Store());
    ASSERT_TRUE(game.Playing());
    game.Balance("Wood").Balance(1000);
    game.Balance("Stone").Balance(1000);
    // Around the starting land (centre -2.5, 2.5): 2 to the left, 5 below, 7 above (in Stone), and 1
    // diagonally below-left.
    const int lands[] = {2, 5, 7, 1};
    const struct {
        const char* where;
        engine::Vec3 at;
        int paid;  // the land paid, or -1
    } cases[] = {
        {"on the pad of the land below", {-2.5f, 0, 0.6f}, 5},
        {"on the pad of the land to the left", {-4.4f, 0, 2.5f}, 2},
        {"on the pad of the land above", {-2.5f, 0, 4.4f}, 7},
        {"at the corner shared with the left, lower and diagonal lands", {-4.55f, 0, 0.45f}, -1},
        {"beside a pad, along the edge", {-3.9f, 0, 0.5f}, -1},
        {"in the middle of the starting land", {-2.5f, 0, 2.5f}, -1},
    };
    auto owed = [&](int index) {
        Land* land = game.LandAt(index);
        IAcquirable* purchase = land ? Game::PurchaseOf(*land) : nullptr;
        return purchase ? purchase->Owed() : -1;
    };
    auto& player = game.Player({-2.5f, 0, 2.5f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        int before[std::size(lands)];
        for (std::size_t k = 0; k < std::size(lands); ++k) before[k] = owed(lands[k]);
        player.MovePosition(c.at);
        for (int i = 0; i < 30; ++i) game.Frame();
        for (std::size_t k = 0; k < std::size(lands); ++k) {
            const int now = owed(lands[k]);
            if (lands[k] == c.paid)
                EXPECT_LT(now, before[k]) << "land " << lands[k];
            else
                EXPECT_EQ(now, before[k]) << "land " << lands[k];
        }
        player.MovePosition({-2.5f, 0, 2.5f});
        for (int i = 0; i < 3; ++i) game.Frame();
    }
    // The land below shows one pad, on the edge it shares with the starting land; the one across
    // the diagonal shows none: its edges all face lands still for sale.
    auto* below = game.LandAt(5)->Object().GetComponentInChildren<PayPads>(true);
    auto* diagonal = game.LandAt(1)->Object().GetComponentInChildren<PayPads>(true);
    ASSERT_TRUE(below && diagonal);
    for (int side = 0; side < PayPads::COUNT; ++side) {
        EXPECT_EQ(below->Live(side), side == 0) << "side " << side;
        EXPECT_FALSE(diagonal->Live(side)) << "side " << side;
    }
}

// A pickup collected on an open land stays collected when the game is closed and started again:
// it is neither laid out nor paid a second time.
TEST_F(ShippedLevel, ACollectedPickupStaysCollectedOverARestart) {
    const std::string key = "Land_1_Pickup_0";  // the Wood bundle on the 10-Wood land left of the one below the start
    auto pickupsOn = [](Game& game, const std::string& path) {
        std::vector<Pickable*> found;
        for (Pickable* pickup : game.LandAt(1)->Object().GetComponentsInChildren<Pickable>(true))
            if (pickup->Path() == path && !pickup->Object().Destroyed()) found.push_back(pickup);
        return found;
    };
    {
        Game game(content, Store());
        game.engine->Preferences().SetString("Land_1_State", "_Land_Unlocked_State");
        game.Frame();
    }
    int wood = 0;
    {
        Game game(content, Store());
        ASSERT_TRUE(game.LandAt(1)->Available());
        std::vector<Pickable*> pickups = pickupsOn(game, key);
        ASSERT_EQ(pickups.size(), 1u);
        engine::Ref<engine::SceneObject> pickup(&pickups.front()->Object());
        const int before = game.Balance("Wood").Balance();
        game.Player(pickup->GetTransform().Position());
        for (int i = 0; i < 30 && pickup.Alive(); ++i) game.Frame();
        ASSERT_FALSE(pickup.Alive());
        wood = game.Balance("Wood").Balance();
        EXPECT_GT(wood, before);
        EXPECT_EQ(game.engine->Preferences().GetInt(key), 1);
    }
    Game again(content, Store());
    again.Frame();
    EXPECT_TRUE(pickupsOn(again, key).empty());
    EXPECT_EQ(again.Balance("Wood").Balance(), wood);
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
        EXPECT_EQ(label->Value(), std::to_string(purchase->Owed())) << "land " << index;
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
    // The portal's land borders no open land at first: open the Stone land below it from the
    // instant land's pad, then pay the portal's land from the pad on the land just opened.
    game.Balance("Stone").Balance(25);
    auto& player = game.Player({4.4f, 0, 2.5f});
    Land& below = *game.LandAt(14);
    for (int i = 0; i < 60 * 10 && !below.Available(); ++i) game.Frame();
    ASSERT_TRUE(below.Available());
    player.MovePosition({7.5f, 0, 4.4f});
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
    // The player is drawn into the portal's middle and shrinks away while the report comes up.
    for (int i = 0; i < 45; ++i) game.Frame();
    const engine::Transform& drawn = player.Object().GetTransform();
    EXPECT_LT(drawn.LocalScale().x, 0.1f);
    EXPECT_NEAR(drawn.Position().x, 7.5f, 0.05f);
    EXPECT_NEAR(drawn.Position().z, 7.5f, 0.05f);
    engine::PreferencesStore& store = game.engine->Preferences();
    EXPECT_EQ(store.GetInt("CurrentLevelNumber"), 2);
    EXPECT_FALSE(store.HasKey("SomethingOfThisLevel"));
    EXPECT_FALSE(store.HasKey("Land_15_State"));
    EXPECT_EQ(game.Balance("Wood").Balance(), 20);  // the starting balance

    // The report names the level and what was done in it, and the HUD with the next level's
    // balances is folded away behind it.
    auto* report = game.engine->GetScene().FindFirstActive<UI_Report>();
    ASSERT_NE(report, nullptr);
    std::vector<std::string> lines;
    for (const engine::Text* text : report->Object().GetComponentsInChildren<engine::Text>()) lines.push_back(text->Value());
    auto says = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(says("Level 1 complete!"));
    EXPECT_TRUE(says("Lands opened: 2"));
    EXPECT_TRUE(says("start afresh"));
    auto* strip = game.engine->GetScene().FindFirstActive<UI_Resources>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Object().GetTransform().LossyScale().x, 0);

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
    float dimmest = 1;  // how dark the screen is at its brightest, report shade or cover
    const engine::Image* shade = report->Object().GetComponentInChildren<engine::Image>();
    int frames = 0;
    while (flow->Current() == flow->State<ReportState>() && frames++ < 120) {
        EXPECT_EQ(builder->Map(), first);  // not built yet
        game.Frame();
        covered |= cover->Color().a > 0.99f;
        const bool shaded = shade && shade->Object().ActiveInHierarchy();
        dimmest = std::min(dimmest, std::max(cover->Color().a, shaded ? shade->Color().a : 0.0f));
    }
    EXPECT_TRUE(covered);
    EXPECT_GE(dimmest, 0.8f) << "a bright frame between the report and the cover";
    for (int i = 0; i < 10 && !game.Playing(); ++i) game.Frame();
    ASSERT_TRUE(game.Playing());
    EXPECT_EQ(strip->Object().GetTransform().LossyScale().x, 1);
    EXPECT_EQ(drawn.LocalScale().x, 1) << "the player has its size back on the next level";
    Map* second = builder->Map();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Object().Name(), "Map_Level2");
}

}  // namespace
