/*
 * Checks vector and direction helpers against small values worked out by hand, with no scene or
 * shared fixture. The cases lean towards the edges: halves, negative numbers, factors outside 0 to
 * 1, equal points and tied axes. Results are compared exactly, except for random draws from a real
 * range, which only have to stay inside it.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/DirectionHelper.h"
#include "game/core/Vector2Extensions.h"
#include "game/core/Vector3Extensions.h"

namespace {

using namespace Hatchvale;
using engine::Vec2;
using engine::Vec3;

TEST(VectorExtensions, ToTopDownPutsInputOnTheGround) {
    EXPECT_EQ(Vector2Extensions::ToTopDown({1, 0}), Vec3::Right());
    EXPECT_EQ(Vector2Extensions::ToTopDown({0, 1}), Vec3::Forward());
    // Input y becomes world z and the height is 0.
    EXPECT_EQ(Vector2Extensions::ToTopDown({-0.5f, 2}), Vec3(-0.5f, 0, 2));
}

TEST(VectorExtensions, LerpFillsAllThreeComponentsWithTheClampedValue) {
    struct Case {
        float percentage;
        float expected;
    };
    // A factor of 0.5 gives 1 + 0.5 * (3 - 1) = 2. A factor of 2 is held at 1 and gives 3. The
    // nines passed in leave no trace.
    for (const Case& c : {Case{0, 1}, Case{0.5f, 2}, Case{1, 3}, Case{2, 3}, Case{-1, 1}}) {
        EXPECT_EQ(Vector3Extensions::Lerp({9, 9, 9}, 1, 3, c.percentage), Vec3(c.expected, c.expected, c.expected))
            << c.percentage;
    }
}

TEST(VectorExtensions, RoundingSnappingAndReplacing) {
    EXPECT_EQ(Vector3Extensions::RoundToInt({0.5f, 1.5f, -2.5f}), Vec3(0, 2, -2));  // halves to even
    // Floor goes down, not towards zero, so -1.2 becomes -2.
    EXPECT_EQ(Vector2Extensions::FloorToInt({1.7f, -1.2f}), Vec2(1, -2));
    EXPECT_EQ(Vector3Extensions::CeilToInt({1.2f, -1.7f, 3}), Vec3(2, -1, 3));
    // Snapping goes down to a multiple of the step, not to the nearest one: 3 / 5 = 0.6 gives 0,
    // where rounding would give 5.
    EXPECT_EQ(Vector3Extensions::Snap({7.4f, 3, 12.5f}, 5), Vec3(5, 0, 10));
    // An empty optional keeps the old component, and so does an argument left out.
    EXPECT_EQ(Vector3Extensions::With({1, 2, 3}, std::nullopt, 7.0f), Vec3(1, 7, 3));
    EXPECT_EQ(Vector2Extensions::With({1, 2}, 5.0f, std::nullopt, 9.0f), Vec2(5, 2));
    EXPECT_EQ(Vector3Extensions::Clamp({-4, 0.5f, 9}, 0, 2), Vec3(0, 0.5f, 2));
    EXPECT_EQ(Vector2Extensions::Clamp01({-1, 1.5f}), Vec2(0, 1));
}

TEST(VectorExtensions, DirectionIsAUnitVectorOrZero) {
    EXPECT_EQ(Vector3Extensions::Direction({1, 1, 1}, {1, 1, 4}), Vec3::Forward());
    // Equal points have no direction, and the answer is zero instead of a division by a zero
    // length.
    EXPECT_EQ(Vector3Extensions::Direction({2, 0, 2}, {2, 0, 2}), Vec3::Zero());
    EXPECT_EQ(Vector2Extensions::Direction({0, 0}, {-3, 0}), Vec2(-1, 0));
}

TEST(VectorExtensions, RandomBetweenStaysWithinBothEnds) {
    for (int i = 0; i < 100; ++i) {
        const float value = Vector2Extensions::RandomBetween({2, 3});
        EXPECT_GE(value, 2);
        EXPECT_LE(value, 3);
    }
    EXPECT_EQ(Vector2Extensions::RandomBetween({4, 4}), 4);
}

TEST(DirectionHelper, DominantAxisAndVectors) {
    struct Case {
        Vec2 d;
        Direction expected;
    };
    // The larger absolute component picks the axis and its sign the side. A tie goes to the
    // vertical axis, where zero counts as Down.
    const Case cases[] = {
        {{2, 1}, Direction::Right}, {{-2, 1}, Direction::Left}, {{1, 2}, Direction::Up},
        {{1, -2}, Direction::Down}, {{1, 1}, Direction::Up},    {{0, 0}, Direction::Down},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectionHelper::GetDirection(c.d), c.expected) << c.d.x << "," << c.d.y;
    // Two points are read as from and to: (0, 1) - (1, 1) = (-1, 0), hence Left.
    EXPECT_EQ(DirectionHelper::GetDirection(Vec2{1, 1}, Vec2{0, 1}), Direction::Left);
    EXPECT_EQ(DirectionHelper::GetHorizontalDirection(0), Direction::Left);
    EXPECT_EQ(DirectionHelper::GetHorizontalDirection(0.1f), Direction::Right);
    EXPECT_EQ(DirectionHelper::GetVector(Direction::Back), Vec3::Back());
    EXPECT_EQ(DirectionHelper::GetVector(Direction::Up), Vec3::Up());
    EXPECT_EQ(DirectionHelper::GetVector(Direction::Left), Vec3::Left());
    // A value outside the enum falls back to the vector for Left.
    EXPECT_EQ(DirectionHelper::GetVector(static_cast<Direction>(42)), Vec3::Left());
}

}  // namespace
