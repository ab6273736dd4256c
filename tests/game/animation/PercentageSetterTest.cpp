/*
 * Feeds percentages to setters that write a position, rotation, scale, image colour or renderer
 * colour, and reads the result back from the target. Each setter needs its target and its pair of
 * end points before Set is called. Percentages outside 0 to 1 are clamped, so the overshoot at the
 * end of an animation lands exactly on the end point. The last test joins the parts: an animation
 * publishes, a bundle passes the value on, and two setters apply it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/animation/ColorFromTo.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedAnimation.h"
#include "game/animation/PercentageBasedImageColorSetter.h"
#include "game/animation/PercentageBasedRendererMaterialColorSetter.h"
#include "game/animation/PercentageBasedTransformEulerAnglesSetter.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/DeltaTime.h"
#include "tests/game/animation/SceneFrames.h"

using namespace engine;
using namespace Hatchvale;

namespace {

// The tolerance is for interpolated values and for values converted through the parent; end points
// written in local space are compared exactly instead.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct SetterFixture : ::testing::Test {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& target = scene.CreateObject("Target", &parent);
    Vector3FromTo points;
    ColorFromTo colors;

    void SetUp() override {
        // The offset makes local and world positions differ by 100 on x, so a setter that writes
        // in the wrong space is caught.
        parent.GetTransform().LocalPosition({100, 0, 0});
        // End points whose naive interpolation misses To by a rounding error.
        points.From = {0.1f, -0.7f, 3.3f};
        points.To = {0.7f, 0.3f, -1.9f};
        colors.From = {0.1f, 0.2f, 0.3f, 0.4f};
        colors.To = {0.9f, 0.7f, 0.3f, 1.0f};
    }
};

TEST_F(SetterFixture, PositionClampsToTheEndPointsInLocalOrWorldSpace) {
    auto& setter = target.AddComponent<PercentageBasedTransformPositionSetter>();
    setter.SetTransform(&target.GetTransform());
    setter.Initialize(&points);
    const Transform& t = target.GetTransform();
    struct Case {
        float published;
        Vec3 expected;
    };
    // The middle case is the plain average of the end points, for example (0.1 + 0.7) / 2 = 0.4 on
    // x.
    const Case cases[] = {
        {1.02f, points.To},
        {1.0f, points.To},
        {-0.5f, points.From},
        {0.0f, points.From},
        {0.5f, Vec3{0.4f, -0.2f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.published);
        setter.Set(c.published);
        // At and beyond the ends the result must equal the end point bit for bit; a tolerance
        // would hide the rounding error that these points provoke.
        if (c.published <= 0 || c.published >= 1)
            EXPECT_EQ(t.LocalPosition(), c.expected);
        else
            ExpectNear(t.LocalPosition(), c.expected);
    }

    setter.SetWorld(true);
    setter.Set(1.02f);
    ExpectNear(t.Position(), points.To);
    // End points passed in the call take the place of the initialized ones: a quarter of the way
    // from 0 to (4, 8, 0) is (1, 2, 0).
    setter.Set(0.25f, Vec3{0, 0, 0}, Vec3{4, 8, 0});
    ExpectNear(t.Position(), (Vec3{1, 2, 0}));
    // The overload without a percentage writes the point directly, but still respects the choice
    // between world and local space.
    setter.Set(Vec3{5, 5, 5});
    ExpectNear(t.Position(), (Vec3{5, 5, 5}));
    setter.SetWorld(false);
    setter.Set(Vec3{5, 5, 5});
    EXPECT_EQ(t.LocalPosition(), (Vec3{5, 5, 5}));
}

TEST_F(SetterFixture, EulerAnglesAndScaleFollowTheClampedInterpolation) {
    Vector3FromTo angles;
    angles.From = {0, 0, 0};
    angles.To = {0, 90, 0};
    auto& turn = target.AddComponent<PercentageBasedTransformEulerAnglesSetter>();
    turn.SetTransform(&target.GetTransform());
    turn.Initialize(&angles);
    turn.Set(0.5f);
    ExpectNear(target.GetTransform().LocalEulerAngles(), (Vec3{0, 45, 0}));
    // With the parent turned by 30, a world angle of 90 has to appear as 90 - 30 = 60 locally.
    parent.GetTransform().LocalEulerAngles({0, 30, 0});
    turn.SetWorld(true);
    // 1.5 is clamped to 1, so the turn stops at 90 and does not go on to 135.
    turn.Set(1.5f);
    ExpectNear(target.GetTransform().EulerAngles(), (Vec3{0, 90, 0}));
    ExpectNear(target.GetTransform().LocalEulerAngles(), (Vec3{0, 60, 0}));

    auto& grow = target.AddComponent<PercentageBasedTransformScaleSetter>();
    grow.SetTransform(&target.GetTransform());
    grow.Initialize(&points);
    grow.Set(1.02f);
    EXPECT_EQ(target.GetTransform().LocalScale(), points.To);
    // Clamping works at the lower end too: -3 gives From, not a point extrapolated beyond it.
    grow.Set(-3.0f);
    EXPECT_EQ(target.GetTransform().LocalScale(), points.From);
    grow.Set1();
    EXPECT_EQ(target.GetTransform().LocalScale(), Vec3::One());
}

TEST_F(SetterFixture, ImageColourIsInterpolatedPerChannel) {
    auto& image = target.AddComponent<Image>();
    auto& setter = target.AddComponent<PercentageBasedImageColorSetter>();
    setter.SetImage(&image);
    setter.Initialize(&colors);
    setter.Set(0.5f);
    // Red runs from 0.1 to 0.9, so halfway is 0.5. Blue has equal ends and stays at 0.3, and alpha
    // moves from 0.4 to 0.7 like the other channels.
    EXPECT_FLOAT_EQ(image.Color().r, 0.5f);
    EXPECT_FLOAT_EQ(image.Color().g, 0.45f);
    EXPECT_FLOAT_EQ(image.Color().b, 0.3f);
    EXPECT_FLOAT_EQ(image.Color().a, 0.7f);
    setter.Set(1.02f);
    EXPECT_EQ(image.Color(), colors.To);
}

TEST_F(SetterFixture, RendererColourGoesThroughItsOwnBlockAndLeavesTheMaterialShared) {
    Material shared("Leaf");
    const int tint = ShaderProperty::ToId("_Tint");
    // White differs from both end colours, so a write that reached the shared material would show
    // up below.
    shared.SetColor(tint, Rgba{1, 1, 1, 1});
    auto& renderer = target.AddComponent<Renderer>();
    renderer.SharedMaterial(&shared);
    auto& setter = target.AddComponent<PercentageBasedRendererMaterialColorSetter>();
    setter.SetRenderer(&renderer);
    setter.SetProperty("_Tint");
    setter.Initialize(&colors);

    setter.Set(1.02f);
    EXPECT_EQ(renderer.GetColor(tint), colors.To);
    // Other renderers may use the same material, so the colour has to live in this renderer's
    // property block and leave the material as it was.
    EXPECT_EQ(shared.GetColor(tint), (Rgba{1, 1, 1, 1}));
    // Reading the block back shows that the second Set replaced the first colour there.
    setter.Set(0.0f);
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(tint), colors.From);
}

TEST_F(SetterFixture, ABundleDrivesEverySetterOnceAFrameInOrder) {
    auto& animation = target.AddComponent<PercentageAnimation>();
    DefaultDeltaTime clock;
    animation.SetDeltaTime(&clock);
    auto& move = target.AddComponent<PercentageBasedTransformPositionSetter>();
    move.SetTransform(&target.GetTransform());
    move.Initialize(&points);
    auto& grow = target.AddComponent<PercentageBasedTransformScaleSetter>();
    grow.SetTransform(&target.GetTransform());
    grow.Initialize(&points);
    auto& bundle = target.AddComponent<PercentageBasedAnimation>();
    bundle.SetPercentageAnimation(&animation);
    // The bundle keeps the setters in the order given. Position and scale do not affect each
    // other, so the checks below hold for both.
    bundle.SetSetters({&move, &grow});

    DurationCurve settings;
    settings.Duration = 0.5f;
    settings.Curve = Curve::Linear();
    int completed = 0;
    bundle.Initialize(&settings, [&] { ++completed; });
    // A second Initialize must replace the first subscription. If it added another, each setter
    // would run twice for every published value.
    bundle.Initialize(&settings, [&] { ++completed; });  // owners re-initialize before each run
    EXPECT_EQ(animation.OnPercentageUpdated.Count(), 1u);

    AnimationTests::Frame(scene);
    bundle.Animate();
    // The first step is taken inside Animate and the setters run with it, so the target has
    // already moved by (1/60) / 0.5 = 1/30 of the way.
    ExpectNear(target.GetTransform().LocalPosition(),
               points.From + (points.To - points.From) * (AnimationTests::FRAME / settings.Duration));
    // The run needs about 31 steps and a completion frame, which 40 frames cover. Two calls to
    // Initialize must still lead to one completion.
    for (int i = 0; i < 40; ++i) AnimationTests::Frame(scene);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(target.GetTransform().LocalPosition(), points.To);
    EXPECT_EQ(target.GetTransform().LocalScale(), points.To);

    bundle.Animate();
    // Stopping the bundle has to reach the animation it was given, since that is where the run
    // takes place.
    bundle.Stop();
    EXPECT_FALSE(animation.Playing());
}

}  // namespace
