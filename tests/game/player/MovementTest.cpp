/*
 * Checks how a finger's drag turns into walking, turning, animation speed and the joystick's
 * picture. Every Down, Move and Up runs one frame, so the expectations after a call see that
 * frame's physics step. Screen x becomes world x and screen y becomes world z, measured from the
 * point where the press began. The table covers the arithmetic of a single drag, and the separate
 * tests cover sequences: lifting, returning, pressing over the interface, a second finger, and
 * losing permission midway.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "tests/game/player/PlayerScene.h"

namespace {

using namespace PlayerTests;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 ANCHOR{270, 480};
constexpr float SPEED = 4;  // the authored default

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One row of the table. The offset {-3, -4} has length 5, which gives the direction {-0.6, -0.8}
// and, at speed 4, the velocity {-2.4, 0, -3.2}.
struct Drag {
    const char* name;
    Vec2 offset;    // from the anchor, in pixels
    Vec3 velocity;  // of the body in the step after the drag
};

// The dead zone is `_required` = 5 pixels, and every drag past it walks at the same speed.
const Drag DRAGS[] = {
    {"just inside the dead zone", {4.9f, 0}, {0, 0, 0}},
    {"exactly the dead zone", {5, 0}, {SPEED, 0, 0}},
    {"a long drag is no faster", {250, 0}, {SPEED, 0, 0}},
    {"up the screen is world forward", {0, 300}, {0, 0, SPEED}},
    {"a diagonal of exactly five", {-3, -4}, {-0.6f * SPEED, 0, -0.8f * SPEED}},
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Drag.
// Failures then print the row's name instead of its raw bytes.
void PrintTo(const Drag& drag, std::ostream* os) { *os << drag.name; }

class Dragging : public PlayerScene, public ::testing::WithParamInterface<Drag> {};

TEST_P(Dragging, WalksAtConstantSpeedPastTheDeadZone) {
    const Drag& drag = GetParam();
    Down(ANCHOR);
    ASSERT_TRUE(JoystickShown());
    // Taken after the press, whose zero offset moves nothing, so the difference below belongs to
    // the drag's single step: 4 * 0.02 = 0.08 units.
    const Vec3 before = Position();
    Move(ANCHOR + drag.offset);

    ExpectNear(body->Velocity, drag.velocity);
    ExpectNear(Position(), before + drag.velocity * FRAME);
    const bool walking = drag.velocity.SqrLength() > 0;
    EXPECT_FLOAT_EQ(animator->speed, walking ? SPEED : 0);
    // Facing is compared only while walking, because a zero velocity has no direction to
    // normalise.
    if (walking) ExpectNear(player->GetTransform().Forward(), drag.velocity.Normalized());
}

// Test names cannot contain spaces, so "a long drag is no faster" becomes
// "a_long_drag_is_no_faster". Two rows must not end up with the same name.
INSTANTIATE_TEST_SUITE_P(Movement, Dragging, ::testing::ValuesIn(DRAGS), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

using MovementTest = PlayerScene;

TEST_F(MovementTest, LiftingTheFingerStopsThePlayerInThatFramesStep) {
    Down(ANCHOR);
    Move(ANCHOR + Vec2{0, 80});
    ASSERT_FLOAT_EQ(body->Velocity.z, SPEED);

    Up(ANCHOR + Vec2{0, 80});
    const Vec3 stopped = Position();
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FALSE(JoystickShown());

    // The position was read after the lift's own frame, so any slide left over would show in these
    // two.
    Frame();
    Frame();
    EXPECT_EQ(Position(), stopped);
}

TEST_F(MovementTest, BringingTheFingerBackNearTheAnchorStandsThePlayer) {
    Down(ANCHOR);
    Move(ANCHOR + Vec2{60, 0});
    ASSERT_FLOAT_EQ(body->Velocity.x, SPEED);
    // This offset is about 2.8 pixels long, inside the dead zone, but the finger is still down and
    // the joystick stays visible.
    Move(ANCHOR + Vec2{2, 2});
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    EXPECT_TRUE(JoystickShown());
}

TEST_F(MovementTest, APressThatBeginsOverTheInterfaceNeverSteers) {
    const Vec3 start = Position();
    Down({50, 50});  // on the button
    EXPECT_FALSE(JoystickShown());
    // What lay under the finger at the press decides for the whole press, however far it then
    // travels from the button.
    for (float x : {120.0f, 300.0f, 500.0f}) {
        Move({x, 400});
        EXPECT_EQ(body->Velocity, Vec3::Zero());
        EXPECT_FALSE(JoystickShown());
    }
    Up({500, 400});
    EXPECT_EQ(Position(), start);

    // The next press, on open ground, steers as usual.
    Down(ANCHOR);
    Move(ANCHOR + Vec2{100, 0});
    EXPECT_FLOAT_EQ(body->Velocity.x, SPEED);
}

TEST_F(MovementTest, APressThatBeginsOnTheGroundKeepsSteeringOverTheInterface) {
    Down({150, 50});
    Move({50, 50});  // over the button now
    ExpectNear(body->Velocity, {-SPEED, 0, 0});
}

TEST_F(MovementTest, ASecondFingerNeitherSteersNorInterrupts) {
    Down(ANCHOR);
    Touch(engine::InputEventType::TouchDown, {50, 900}, 1);
    // Finger 1 travels 450 pixels, far past the dead zone, and still must not move the body.
    Touch(engine::InputEventType::TouchMove, {500, 900}, 1);
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    Move(ANCHOR + Vec2{0, -50});
    ExpectNear(body->Velocity, {0, 0, -SPEED});
}

TEST_F(MovementTest, DisallowingMidDragStandsThePlayerAndIgnoresPresses) {
    Down(ANCHOR);
    Move(ANCHOR + Vec2{100, 0});
    ASSERT_FLOAT_EQ(body->Velocity.x, SPEED);

    movement->Allow(false);
    EXPECT_FALSE(JoystickShown());
    Move(ANCHOR + Vec2{200, 0});
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    Up(ANCHOR + Vec2{200, 0});
    // A fresh press made while movement is disallowed; its 200 pixel drag would otherwise walk.
    Down({400, 300});
    Move({400, 100});
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    EXPECT_FALSE(JoystickShown());
}

TEST_F(MovementTest, AllowedAgainWhileHeldTheDragResumesFromWhereTheFingerWas) {
    Down(ANCHOR);
    Move(ANCHOR + Vec2{100, 0});
    movement->Allow(false);  // re-anchors at the finger
    Frame();
    movement->Allow(true);
    Move(ANCHOR + Vec2{100, 3});  // 3 pixels from the new anchor
    EXPECT_EQ(body->Velocity, Vec3::Zero());
    // Straight up from the new anchor, so the velocity has no x part. Measured from the old
    // anchor, the drag would go mostly sideways.
    Move(ANCHOR + Vec2{100, 60});
    ExpectNear(body->Velocity, {0, 0, SPEED});
}

TEST_F(MovementTest, TheKnobFollowsTheFingerInsideTheBaseAndStaysOnItsRim) {
    Down(ANCHOR);
    const Vec3 centre{ANCHOR.x, ANCHOR.y, 0};
    ExpectNear(main->GetTransform().Position(), centre);
    ExpectNear(middle->Position(), centre);

    Move(ANCHOR + Vec2{BASE_WIDTH, 0});  // twice the half-width
    ExpectNear(middle->Position(), centre + Vec3{BASE_WIDTH / 2, 0, 0});
    // The rim is 50 pixels from the centre. This offset is 100 long, so it is halved to {-30,
    // -40}; the next one is about 22 long and is used unchanged.
    Move(ANCHOR + Vec2{-60, -80});
    ExpectNear(middle->Position(), centre + Vec3{-30, -40, 0});
    Move(ANCHOR + Vec2{-20, 10});
    ExpectNear(middle->Position(), centre + Vec3{-20, 10, 0});
    ExpectNear(main->GetTransform().Position(), centre);  // the base never moves during a drag
}

}  // namespace
