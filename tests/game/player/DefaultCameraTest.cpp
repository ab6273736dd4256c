/*
 * Drives a DefaultCamera frame by frame and checks where it stands in each following mode. The
 * fixture places a player, a dragon 20 units away and a camera with its offsets; a test then
 * orders a mode, runs frames of 0.02 s and compares positions. Following the player can be rigid
 * or a glide that turns rigid on arrival, following a dragon stays a glide, and a tour leaves for
 * a point and returns by itself. Each test runs one frame first, which puts the camera on the
 * player before anything is ordered.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/player/DefaultCamera.h"
#include "game/player/Followable.h"
#include "tests/kit/Frames.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

constexpr float FRAME = 0.02f;
// The player offset point sits 10 up and 6 back (direction -z times forward 6); the dragon's
// 4 up and 3 back.
constexpr Vec3 PLAYER_OFFSET{0, 10, -6};
constexpr Vec3 DRAGON_OFFSET{0, 4, -3};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct DefaultCameraTest : ::testing::Test {
    DefaultCameraTest() {
        engine::Scene::BuildScope build(scene);
        player = &scene.CreateObject("Player").AddComponent<Followable>();
        dragon = &scene.CreateObject("Dragon").AddComponent<Followable>();
        dragon->GetTransform().Position({20, 0, 0});
        engine::SceneObject& eye = scene.CreateObject("Camera");
        eye.GetTransform().EulerAngles({50, 0, 0});
        lens = &eye.AddComponent<engine::Camera>();
        camera = &eye.AddComponent<DefaultCamera>();
        camera->SetCamera(lens);
        camera->SetFollowable(player);
        camera->SetDirection({0, 0, -1});
        camera->SetPlayerOffset(10, 6);
        camera->SetDragonOffset(4, 3);
    }

    void Frames(int count) { kit::Frames(engine, count, FRAME); }
    Vec3 Eye() const { return camera->GetTransform().Position(); }
    // Worked out from the player's present position at each call, so it is the moving goal and not
    // a stored one.
    Vec3 PlayerPoint() const { return player->GetTransform().Position() + PLAYER_OFFSET; }

    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    Followable* player = nullptr;
    Followable* dragon = nullptr;
    engine::Camera* lens = nullptr;
    DefaultCamera* camera = nullptr;
};

TEST_F(DefaultCameraTest, StartsOnThePlayerAndFollowsItRigidly) {
    Frames(1);
    ExpectNear(Eye(), PlayerPoint());
    player->GetTransform().Position({3, 0, 7});
    Frames(1);
    ExpectNear(Eye(), PlayerPoint());
    EXPECT_EQ(camera->Camera(), lens);
}

// A glide back covers its distance at exactly its speed (3 units/s) and then follows rigidly.
struct Glide {
    float distance;      // from the player offset point when the glide begins
    int framesToArrive;  // at 0.02 s a frame
};

class GlideBack : public DefaultCameraTest, public ::testing::WithParamInterface<Glide> {};

TEST_P(GlideBack, ArrivesAtItsSpeedAndThenFollowsRigidly) {
    const Glide glide = GetParam();
    Frames(1);
    const engine::Quat rotation = camera->GetTransform().Rotation();
    // Puts the camera off its point by hand before the glide is ordered. The rotation is already
    // noted, to show at the end that the glide does not turn the camera.
    camera->GetTransform().Position(PlayerPoint() + Vec3{glide.distance, 0, 0});
    camera->FollowPlayerSmooth();

    // Stops one frame short. At 0.06 units a frame a glide of 6 has 6 - 5.94 = 0.06 left after 99
    // frames, still beyond 0.05, so the state must not have changed yet.
    Frames(glide.framesToArrive - 1);
    if (glide.framesToArrive > 1) {
        EXPECT_EQ(camera->State(), CameraState::SmoothFollowPlayer);
        EXPECT_NEAR(Vec3::Distance(Eye(), PlayerPoint()),
                    glide.distance - 3 * FRAME * static_cast<float>(glide.framesToArrive - 1), 1e-3f);
    }
    Frames(1);
    EXPECT_EQ(camera->State(), CameraState::InstaFollowPlayer);
    // Arrival may leave a gap as wide as the threshold; the next rigid frame closes it.
    EXPECT_LE(Vec3::Distance(Eye(), PlayerPoint()), DefaultCamera::ARRIVED);

    player->GetTransform().Position({-4, 0, 2});
    Frames(1);
    ExpectNear(Eye(), PlayerPoint());
    EXPECT_EQ(camera->GetTransform().Rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(DefaultCamera, GlideBack,
                         ::testing::Values(Glide{0.04f, 1},  // within 0.05: arrives in the first tick
                                           Glide{6, 100},    // 2 s at 3 units/s
                                           Glide{0.5f,
                                                 8}));  // 0.06 a tick: 0.08 left after seven, so the eighth arrives

TEST_F(DefaultCameraTest, GlidesAfterADragonUntilToldOtherwise) {
    Frames(1);
    const Vec3 from = Eye();
    const Vec3 goal = dragon->GetTransform().Position() + DRAGON_OFFSET;
    camera->FollowDragon(dragon);

    Frames(50);  // 1 s at 1 unit/s
    ExpectNear(Eye(), Vec3::MoveTowards(from, goal, 1), 1e-3f);
    EXPECT_NEAR(Vec3::Distance(from, Eye()), 1, 1e-3f);

    // Set down just beside the goal to save some twenty seconds of frames; one frame's 0.02 units
    // more than covers the 0.01 left.
    camera->GetTransform().Position(goal + Vec3{0.01f, 0, 0});
    Frames(10);
    ExpectNear(Eye(), goal);
    EXPECT_EQ(camera->State(), CameraState::SmoothFollowDragon);  // arriving does not end it

    camera->FollowPlayerInsta();
    Frames(1);
    ExpectNear(Eye(), PlayerPoint());
}

TEST_F(DefaultCameraTest, ADragonDestroyedWhileFollowedLeavesTheCameraWhereItIs) {
    Frames(1);
    camera->FollowDragon(dragon);
    Frames(5);
    const Vec3 stayed = Eye();
    scene.Destroy(dragon->Object());
    Frames(5);
    EXPECT_EQ(Eye(), stayed);

    // The way back starts from where the camera stayed and moves one ordinary step of 0.06, with
    // no jump.
    camera->FollowPlayerSmooth();
    Frames(1);
    EXPECT_NEAR(Vec3::Distance(stayed, Eye()), 3 * FRAME, 1e-4f);
}

// The tour looks at the point from the player's offset, holds there, and comes back to the player,
// who walks off meanwhile, to follow it rigidly again.
TEST_F(DefaultCameraTest, TourGlidesToThePointAndBackToThePlayer) {
    Frames(1);
    const Vec3 point{12, 0, -8};
    camera->Tour(point);
    Frames(1);
    EXPECT_EQ(camera->State(), CameraState::Tour);
    EXPECT_LT(Vec3::Distance(Eye(), PlayerPoint()), 0.05f);  // eased: it sets off slowly

    Frames(static_cast<int>(DefaultCamera::TOUR_THERE / FRAME));  // one frame past the glide there
    ExpectNear(Eye(), point + PLAYER_OFFSET);
    // Two frames fewer than the hold, so the check falls before the way back begins, allowing for
    // the frame already spent.
    Frames(static_cast<int>(DefaultCamera::TOUR_HOLD / FRAME) - 2);
    ExpectNear(Eye(), point + PLAYER_OFFSET);

    // Moved during the hold, so the way back has to aim at the player's present place.
    player->GetTransform().Position({-3, 0, 4});
    Frames(static_cast<int>(DefaultCamera::TOUR_BACK / FRAME / 2) + 1);
    // Half the time is expected to mean half the way, even though the motion is eased; the loose
    // 0.2 allows for the extra frame.
    ExpectNear(Eye(), Vec3::Lerp(PlayerPoint(), point + PLAYER_OFFSET, 0.5f), 0.2f);
    Frames(static_cast<int>(DefaultCamera::TOUR_BACK / FRAME / 2) + 1);
    EXPECT_EQ(camera->State(), CameraState::InstaFollowPlayer);
    ExpectNear(Eye(), PlayerPoint());
    player->GetTransform().Position({5, 0, 5});
    Frames(1);
    ExpectNear(Eye(), PlayerPoint());
}

// Any finger down or mouse button ends a tour in the frame it is seen.
class TourSkip : public DefaultCameraTest, public ::testing::WithParamInterface<engine::InputEvent> {};

TEST_P(TourSkip, ATouchSendsTheCameraBackToThePlayer) {
    Frames(1);
    camera->Tour({12, 0, -8});
    Frames(30);
    // Without real distance covered, the checks after the touch would pass even if the tour had
    // never set off.
    ASSERT_GT(Vec3::Distance(Eye(), PlayerPoint()), 1);
    engine::Input::Main().Push(GetParam());
    Frames(1);
    EXPECT_EQ(camera->State(), CameraState::InstaFollowPlayer);
    ExpectNear(Eye(), PlayerPoint());
}

// Includes finger 3 and button 1, so a skip tied to the first finger or the primary button would
// fail.
INSTANTIATE_TEST_SUITE_P(DefaultCamera, TourSkip,
                         ::testing::Values(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 3, {100, 200}),
                                           engine::InputEvent::Mouse(engine::InputEventType::MouseDown, 0, {100, 200}),
                                           engine::InputEvent::Mouse(engine::InputEventType::MouseDown, 1,
                                                                     {100, 200})));

TEST_F(DefaultCameraTest, SmoothDampQuaternionTurnsTheShortWayRound) {
    Frames(1);
    engine::Vec3 velocity{};
    const engine::Quat current = engine::Quat::Euler({0, 350, 0});
    const engine::Quat target = engine::Quat::Euler({0, 10, 0});
    engine::Quat q = current;
    // The velocity is kept between calls, as each step both reads and updates it.
    for (int i = 0; i < 200; ++i) q = DefaultCamera::SmoothDampQuaternion(q, target, velocity, 0.3f);
    EXPECT_LT(engine::Quat::Angle(q, target), 0.5f);
    // One step from 350 heads through 0, not back through 180.
    engine::Vec3 fresh{};
    // 350 to 10 is 20 degrees through 0 but 340 the other way; a positive y velocity means the
    // angle is rising towards 360.
    const engine::Quat step = DefaultCamera::SmoothDampQuaternion(current, target, fresh, 0.3f);
    EXPECT_LT(engine::Quat::Angle(step, target), engine::Quat::Angle(current, target));
    EXPECT_GT(fresh.y, 0);
}

}  // namespace
