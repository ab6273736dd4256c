/*
 * Checks the core value types by known results: seeded random draws, curve evaluation, rotations
 * and matrices, and type names. Floats are mostly compared within a tolerance, and the tests share
 * no state.
 */
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

using namespace engine;

namespace outer::inner {
// Kept out of the unnamed namespace below, which would otherwise become part of its qualified
// name.
struct Named {};
}  // namespace outer::inner

namespace {

TEST(Random, RangesStayInsideAndAreReproducible) {
    Random a(42), b(42);
    bool sawMin = false, sawMaxFloat = false;
    for (int i = 0; i < 20000; ++i) {
        int v = a.Range(3, 7);
        EXPECT_EQ(v, b.Range(3, 7));
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        float f = a.Range(0.0f, 1.0f);
        // The result is dropped, but b must make the same draws as a to stay in step for the next
        // integer comparison.
        b.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        // The fixed seed makes this the same on every run, not a matter of luck.
        sawMaxFloat |= f > 0.9999f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxFloat);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Curve, HermiteBetweenKeysAndClampedOutside) {
    Curve linear = Curve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.02f), 2.0f);
    Curve ease = Curve::EaseInOut();
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // flat tangents start slowly
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.0f);
}

TEST(Math, RotationsAndLookRotation) {
    Quat q = Quat::Euler({0, 90, 0});
    Vec3 r = q * Vec3::Forward();
    EXPECT_NEAR(r.x, 1, 1e-5);
    Vec3 e = q.EulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
    Quat look = Quat::LookRotation({0, -1, 1}, Vec3::Up());
    Vec3 f = look * Vec3::Forward();
    // The direction {0, -1, 1} has length √2, so its unit y is -0.7071.
    EXPECT_NEAR(f.y, -0.70710677f, 1e-5);
    Vec3 up = look * Vec3::Up();
    EXPECT_GT(up.y, 0);
    Mat4 m = Mat4::TRS({1, 2, 3}, q, {2, 2, 2});
    Vec3 back = m.Inverse().MultiplyPoint(m.MultiplyPoint({0.5f, -1, 4}));
    EXPECT_NEAR(back.x, 0.5f, 1e-4);
    EXPECT_NEAR(back.z, 4, 1e-4);
}

TEST(TypeName, IsTheFullNamespaceQualifiedName) { EXPECT_EQ(TypeName<outer::inner::Named>(), "outer::inner::Named"); }

}  // namespace
