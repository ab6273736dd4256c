#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/dragons/Mover.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

// One frame of `seconds` of game time: a long one through the time scale, since a single frame
// is capped below half a second.
struct MoverTest : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    engine::Scene scene;
    Mover* mover = nullptr;
    engine::Transform* transform = nullptr;

    MoverTest() {
        mover = &scene.CreateObject("Creature").AddComponent<Mover>();
        transform = &mover->GetTransform();
    }

    static void Frame(float seconds) {
        engine::Time::TimeScale(4);
        engine::Time::BeginFrame(seconds / 4);
    }
    static float Angle(Vec3 a, Vec3 b) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp.
        return std::acos(engine::math::Clamp(Vec3::Dot(a.Normalized(), b.Normalized()), -1.f, 1.f));
    }
};

TEST_F(MoverTest, AMoveStopsOnTheTargetRatherThanPassingIt) {
    // 4.5 units a second for 0.5 s allows 2.25 units, more than the 1 unit to go, so an unclamped
    // step would overshoot.
    Frame(0.5f);
    mover->MoveAndRotate(Vec3{1, 0, 0}, 4.5f, 100);
    EXPECT_EQ(transform->Position(), (Vec3{1, 0, 0}));

    // 10 units a second for 0.1 s covers 1 of the 5 units, so the walk ends part way, at z = 1.
    Frame(0.1f);
    mover->MoveAndRotate(Vec3{1, 0, 5}, 10, 100);
    EXPECT_NEAR(transform->Position().z, 1, 1e-5f);
    // Facing away from the point it walks to.
    EXPECT_NEAR(transform->Forward().z, -1, 1e-4f);
}

TEST_F(MoverTest, TurningToAPointFacesAwayFromIt) {
    Frame(1);
    mover->RotateToPosition(Vec3{0, 0, 10}, 100);
    EXPECT_NEAR(Angle(transform->Forward(), Vec3{0, 0, -1}), 0, 1e-3f);

    // Standing on the point keeps the facing.
    transform->Position(Vec3{0, 0, 10});
    const Vec3 before = transform->Forward();
    mover->RotateToPosition(Vec3{0, 0, 10}, 100);
    EXPECT_EQ(transform->Forward(), before);
}

TEST_F(MoverTest, ATurnIsLimitedBySpeedTimesFrameTime) {
    struct Case {
        const char* name;
        Vec3 direction;
        float turned;  // radians
    };
    // At 8 radians a second, 0.1 s allows 0.8 radians. The quarter turn needs about 1.57 and stops
    // at 0.8, while the turn of 0.5 is finished. A half turn has no unique axis, so the checks on
    // y and Up catch one that tips over instead of turning level.
    const Case cases[] = {
        {"quarter turn, capped", {-1, 0, 0}, 0.8f},
        {"small turn, completed", {std::sin(0.5f), 0, std::cos(0.5f)}, 0.5f},
        {"about turn, capped and upright", {0, 0, -1}, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transform->Rotation(engine::Quat::Identity());
        Frame(0.1f);
        mover->Rotate(c.direction, 8);
        const Vec3 forward = transform->Forward();
        EXPECT_NEAR(Angle(Vec3::Forward(), forward), c.turned, 1e-3f);
        EXPECT_NEAR(forward.y, 0, 1e-4f);
        EXPECT_NEAR(forward.Length(), 1, 1e-4f);
        EXPECT_NEAR(transform->Up().y, 1, 1e-3f);
    }
}

}  // namespace
