#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "game/harvest/Harvester.h"
#include "game/player/HarvesterDetector.h"
#include "tests/kit/Frames.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

// A detector's trigger at the origin and two bodies far away: one carrying a Harvester, the
// player's character as the game builds it (its collider on a child object, as a character's
// would be), and one that does not.
struct HarvesterDetectorTest : ::testing::Test {
    engine::Engine engine;
    engine::PhysicsWorld physics;
    HarvesterDetector* detector = nullptr;
    engine::KinematicBody* player = nullptr;
    engine::KinematicBody* stranger = nullptr;
    int detected = 0;
    int left = 0;
    PlayerCharacter* lastDetected = nullptr;

    void SetUp() override {
        engine.AddFixedStepSystem(&physics);
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& trigger = scene.CreateObject("Detector");
        trigger.AddComponent<engine::BoxCollider>(Vec3{2, 2, 2}).IsTrigger(true);
        detector = &trigger.AddComponent<HarvesterDetector>();

        engine::SceneObject& body = scene.CreateObject("Player");
        body.GetTransform().Position(Vec3{0, 0, -20});
        player = &body.AddComponent<engine::KinematicBody>();
        body.AddComponent<Harvester>();
        scene.CreateObject("Shape", &body).AddComponent<engine::SphereCollider>(0.5f);

        engine::SceneObject& other = scene.CreateObject("Stranger");
        other.GetTransform().Position(Vec3{0, 0, 20});
        stranger = &other.AddComponent<engine::KinematicBody>();
        other.AddComponent<engine::SphereCollider>(0.5f);

        detector->OnDetected.Subscribe([this](PlayerCharacter& h) {
            ++detected;
            lastDetected = &h;
            EXPECT_EQ(detector->Harvester(), &h);
        });
        detector->OnLeft.Subscribe([this] {
            ++left;
            EXPECT_EQ(detector->Harvester(), nullptr);
        });
    }
    void TearDown() override { engine.RemoveFixedStepSystem(&physics); }
    void Frames(int n) { kit::Frames(engine, n); }
};

TEST_F(HarvesterDetectorTest, AHarvesterIsDetectedOnceWhileInsideAndLeavesOnce) {
    player->MovePosition(Vec3{0, 0, 0.5f});
    Frames(4);
    // Still inside the box, so this second move must not count as another arrival.
    player->MovePosition(Vec3{0.5f, 0, 0});
    Frames(4);
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(lastDetected, player->Object().GetComponent<Harvester>());

    player->MovePosition(Vec3{0, 0, -20});
    Frames(4);
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(detector->Harvester(), nullptr);
}

// The character's swing is a second collider. A detector that holds while any stays inside (a pay
// pad) keeps a player whose swing goes and comes back while the body stays; a plain one lets go
// when the first leaves, as the harvestables' spots expect.
TEST_F(HarvesterDetectorTest, ASwingLeavingLetsGoOfAStandingPlayerOnlyWhereNotHeld) {
    for (bool hold : {true, false}) {
        SCOPED_TRACE(hold);
        detector->HoldWhileAnyInside(hold);
        engine::SceneObject& swing = engine.GetScene().CreateObject("Swing", &player->Object());
        swing.AddComponent<engine::SphereCollider>(0.5f).IsTrigger(true);
        player->MovePosition(Vec3{0, 0, 0.5f});
        Frames(4);
        ASSERT_NE(detector->Harvester(), nullptr);
        swing.GetTransform().LocalPosition(Vec3{0, 0, 5});  // the swing's reach moves out
        Frames(4);
        EXPECT_EQ(detector->Harvester() != nullptr, hold);
        swing.SetActive(false);
        Frames(4);
        EXPECT_EQ(detector->Harvester() != nullptr, hold);

        player->MovePosition(Vec3{0, 0, -20});
        Frames(4);
        EXPECT_EQ(detector->Harvester(), nullptr);
        engine.GetScene().Destroy(swing);
        Frames(1);
        left = 0;
    }
}

// The swing is switched off between blows, and a collider switched off leaves its body. Where the
// swing alone had reached in, that leaving lets go of the player: held on, an exchanger beside a
// rock went on trading the player's stone wherever it walked. Where the body stands inside too,
// the player is still held.
TEST_F(HarvesterDetectorTest, ASwingSwitchedOffLetsGoOnlyWhenTheBodyIsNotInside) {
    struct Case {
        bool hold;
        float bodyAt;  // the body's distance from the detector; the swing reaches it from there
        bool held;     // after the swing is switched off
    };
    for (const Case c :
         {Case{false, 4, false}, Case{true, 4, false}, Case{false, 0.5f, true}, Case{true, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "hold " << c.hold << ", body at " << c.bodyAt);
        detector->HoldWhileAnyInside(c.hold);
        engine::SceneObject& swing = engine.GetScene().CreateObject("Swing", &player->Object());
        swing.GetTransform().LocalPosition(Vec3{0, 0, c.bodyAt});
        auto& volume = swing.AddComponent<engine::SphereCollider>(0.5f);
        volume.IsTrigger(true);
        volume.Enabled(false);
        player->MovePosition(Vec3{0, 0, -c.bodyAt});
        Frames(4);
        ASSERT_EQ(detector->Harvester() != nullptr, c.held);
        volume.Enabled(true);  // a blow
        Frames(4);
        ASSERT_NE(detector->Harvester(), nullptr);
        left = 0;
        volume.Enabled(false);
        Frames(4);
        EXPECT_EQ(detector->Harvester() != nullptr, c.held);
        EXPECT_EQ(left, c.held ? 0 : 1);

        player->MovePosition(Vec3{0, 0, -20});
        Frames(4);
        EXPECT_EQ(detector->Harvester(), nullptr);
        engine.GetScene().Destroy(swing);
        Frames(1);
    }
}

TEST_F(HarvesterDetectorTest, OtherBodiesPassUnnoticed) {
    stranger->MovePosition(Vec3{0, 0, 0});
    Frames(4);
    EXPECT_EQ(detector->Harvester(), nullptr);
    player->MovePosition(Vec3{0, 0, 0.5f});
    Frames(4);
    // The stranger leaves while the player is still inside; left staying 0 shows that a body
    // without a Harvester cannot end the detection.
    stranger->MovePosition(Vec3{0, 0, 20});
    Frames(4);
    EXPECT_EQ(detected, 1);
    EXPECT_EQ(left, 0);
    EXPECT_NE(detector->Harvester(), nullptr);
}

TEST_F(HarvesterDetectorTest, DistanceQuestionsCountTheBoundaryAndNeedAHarvester) {
    engine::SceneObject& target = engine.GetScene().CreateObject("Target");
    target.GetTransform().Position(Vec3{10.5f, 0, 0});
    // With nobody inside, both questions answer false, even for limits that any distance would
    // meet.
    EXPECT_FALSE(detector->IsCloseEnough(100));
    EXPECT_FALSE(detector->IsFarEnoughFrom(target.GetTransform(), 0));

    // This puts the harvester 0.5 from the detector and 10 from the target at x 10.5, so 0.5 and
    // 10 are exact boundary values below.
    player->MovePosition(Vec3{0.5f, 0, 0});
    Frames(4);
    ASSERT_NE(detector->Harvester(), nullptr);
    EXPECT_TRUE(detector->IsCloseEnough(0.5f));
    EXPECT_FALSE(detector->IsCloseEnough(0.49f));
    EXPECT_TRUE(detector->IsFarEnoughFrom(target.GetTransform(), 10));
    EXPECT_FALSE(detector->IsFarEnoughFrom(target.GetTransform(), 10.01f));
    // Two units from the harvester towards the target, ten units east of it.
    EXPECT_EQ(detector->GetClosestPosition(target.GetTransform(), 2), (Vec3{2.5f, 0, 0}));
    // The target now coincides with the harvester, which leaves no direction to step in; the
    // answer is the harvester's own position.
    target.GetTransform().Position(Vec3{0.5f, 0, 0});
    EXPECT_EQ(detector->GetClosestPosition(target.GetTransform(), 2), (Vec3{0.5f, 0, 0}));
}

}  // namespace

namespace {

TEST_F(HarvesterDetectorTest, AHiddenDetectorForgetsTheHarvesterItCanNoLongerWatch) {
    player->MovePosition(Vec3{0, 0, 0.5f});
    Frames(4);
    ASSERT_NE(detector->Harvester(), nullptr);

    detector->Object().SetActive(false);
    Frames(2);
    // The player walks out while the detector is inactive, so the stale harvester has to be gone
    // once it is active again.
    player->MovePosition(Vec3{0, 0, -20});
    Frames(4);
    detector->Object().SetActive(true);
    Frames(4);
    EXPECT_EQ(detector->Harvester(), nullptr);

    player->MovePosition(Vec3{0, 0, 0.5f});
    Frames(4);
    EXPECT_NE(detector->Harvester(), nullptr);
    // One arrival before hiding and one on the return.
    EXPECT_EQ(detected, 2);
}

}  // namespace
