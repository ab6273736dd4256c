/*
 * Plays the shipped content through one whole level cycle, from building to playing to the report
 * and back, and checks on the way whether the player may walk. The fixture publishes the loaded
 * assets globally before it builds the scene, then takes the movement and the state manager from
 * the services. The test queues touches or places the body, runs frames, and reads the outcome
 * from the current state, the body and the lands.
 */
#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MonoServices.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/map/ILand.h"
#include "game/map/Map.h"
#include "game/player/Movement.h"
#include "tests/kit/Frames.h"

namespace {

using namespace Hatchvale;
using engine::InputEvent;
using engine::InputEventType;
using engine::Vec3;

constexpr float FRAME = 1.0f / 60;

// The real main scene and the first shipped level, its player moved off the map before the first
// build.
struct MovementInTheLevelCycle : ::testing::Test {
    MovementInTheLevelCycle() {
        content.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");
        engine::AssetLibrary::SetMain(&content.Assets());
        engine.AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine.GetScene(), content);
        movement = MonoServices::Get<Movement>();
        body = movement ? movement->Object().GetComponent<engine::KinematicBody>() : nullptr;
        // So far out, the later comparison with Start() can hold only if the cycle itself has
        // moved the body.
        if (body) body->GetTransform().Position({40, 0, -40});  // nowhere near any starting land
        flow = MonoServices::Get<InGameStateManager>();
    }
    // Both registrations point into members of this fixture. Physics is declared after the engine
    // and so dies before it, and the asset library pointer is global and would outlive the
    // content.
    ~MovementInTheLevelCycle() override {
        engine.RemoveFixedStepSystem(&physics);
        engine::AssetLibrary::SetMain(nullptr);
    }

    // The frame limit turns a flow that is stuck into a failed assertion instead of an endless
    // loop.
    template <class T>
    bool RunUntil(int maxFrames) {
        return kit::FramesUntil(
            engine, [&] { return In<T>(); }, maxFrames, FRAME);
    }
    template <class T>
    bool In() const {
        return flow && flow->Current() == flow->State<T>();
    }
    // The event is queued before the frame runs, so the caller can check its effect straight away.
    void Touch(InputEventType type, engine::Vec2 at) {
        engine::Input::Main().Push(InputEvent::Touch(type, 0, at));
        engine.Frame(FRAME);
    }
    Vec3 Start() const { return flow->State<LevelBuilderState>()->Map()->GetStartingPosition(); }
    // Finds the land whose centre is less than 2.5 from the point on both axes, ignoring height.
    // For {7.5, 0, 2.5} the centre must have x between 5 and 10 and z between 0 and 5. A point
    // exactly 2.5 away does not match, and null means no land was found.
    ILand* LandAt(Vec3 p) const {
        for (ILand* land : flow->State<LevelBuilderState>()->Map()->Lands()) {
            const Vec3 c = land->GetPositionWithOffsetY(0);
            if (std::abs(c.x - p.x) < 2.5f && std::abs(c.z - p.z) < 2.5f) return land;
        }
        return nullptr;
    }

    Content::ContentLibrary content;
    engine::Engine engine;
    engine::PhysicsWorld physics;
    InGameStateManager* flow = nullptr;
    engine::KinematicBody* body = nullptr;
    Movement* movement = nullptr;
};

TEST_F(MovementInTheLevelCycle, PlayStartsOnTheStartingLandAndTheReportStopsThePlayer) {
    ASSERT_NE(flow, nullptr);
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(RunUntil<PlayingState>(60));
    EXPECT_EQ(body->GetTransform().Position(), Start());
    EXPECT_TRUE(movement->Allow());
    EXPECT_TRUE(movement->Object().ActiveInHierarchy());

    // Open ground in the middle of the screen steers.
    Touch(InputEventType::TouchDown, {270, 480});
    Touch(InputEventType::TouchMove, {270, 600});
    EXPECT_FLOAT_EQ(body->Velocity.z, 4);
    Touch(InputEventType::TouchUp, {270, 600});
    EXPECT_EQ(body->Velocity, Vec3::Zero());

    // Into the portal, which opens once the land beside it is bought from a pad.
    // The land below the portal's is bought first, from the instant land's pad, in Stone.
    MonoServices::Get<Resources>()->Get(engine::AssetLibrary::Main()->Find<ResourceType>("Wood"))->Balance(500);
    MonoServices::Get<Resources>()->Get(engine::AssetLibrary::Main()->Find<ResourceType>("Stone"))->Balance(25);
    // The body stands 0.6 short of x = 5, still beside the land being bought and not on it.
    body->MovePosition({4.4f, 0, 2.5f});
    ILand* below = LandAt({7.5f, 0, 2.5f});
    ASSERT_NE(below, nullptr);
    // Waits at most 600 frames, ten seconds of game time, and stops as soon as the land is bought.
    for (int i = 0; i < 60 * 10 && !below->Available(); ++i) engine.Frame(FRAME);
    ASSERT_TRUE(below->Available());
    body->MovePosition({7.5f, 0, 4.4f});
    ILand* portalLand = LandAt({7.5f, 0, 7.5f});
    ASSERT_NE(portalLand, nullptr);
    for (int i = 0; i < 60 * 10 && !portalLand->Available(); ++i) engine.Frame(FRAME);
    ASSERT_TRUE(portalLand->Available());
    body->MovePosition({7.5f, 0, 7.5f});
    ASSERT_TRUE(RunUntil<ReportState>(5));
    EXPECT_FALSE(movement->Allow());

    // A drag during the report does not walk; the continue press builds the next level.
    Touch(InputEventType::TouchDown, {270, 180});
    Touch(InputEventType::TouchMove, {400, 180});
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    Touch(InputEventType::TouchUp, {270, 180});
    // That touch ended the report's celebration; the next presses continue.
    Touch(InputEventType::TouchDown, {270, 180});
    Touch(InputEventType::TouchUp, {270, 180});
    ASSERT_TRUE(RunUntil<LevelBuilderState>(120));
    ASSERT_TRUE(RunUntil<PlayingState>(60));
    // The body was last placed on the portal's land, so this shows that the rebuild brought it
    // back.
    EXPECT_EQ(body->GetTransform().Position(), Start());
    EXPECT_TRUE(movement->Allow());
}

}  // namespace
