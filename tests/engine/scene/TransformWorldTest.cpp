/*
 * Checks the world values a Transform keeps against the same values multiplied out from the local
 * ones. `Expected` walks from a transform up through its parents, and `ExpectWorldMatchesChain`
 * holds position, rotation, scale and point mapping in both directions against it. The first test
 * puts one hierarchy through a run of edits, reading before each so that a stale value would show.
 * The second builds small chains whose scales stretch, mirror or flatten.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// What the chain of local values says, worked out without the kept world values: matrices for
// points, products for rotation and scale.
struct Expected {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    // Climbs from `t` to the top, so each parent's rotation is multiplied on the left: leaf,
    // middle, root gives root * middle * leaf. The values are a snapshot, so build this after the
    // change being checked.
    explicit Expected(const Transform& t) : matrix(t.LocalToWorld()) {
        for (const Transform* at = &t; at; at = at->Parent()) {
            rotation = at->LocalRotation() * rotation;
            scale = Vec3::Scale(at->LocalScale(), scale);
        }
    }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Every world value of `t` against the chain, for a few points.
void ExpectWorldMatchesChain(const Transform& t) {
    const Expected chain(t);
    ExpectNear(t.Position(), chain.matrix.MultiplyPoint({}));
    ExpectNear(t.LossyScale(), chain.scale);
    const Quat r = t.Rotation();
    // q and -q are the same rotation, so the sign of the dot product is dropped. Between unit
    // quaternions it is the cosine of half the angle, so 1e-4 lets through about 1.6 degrees.
    EXPECT_NEAR(
        std::fabs(r.x * chain.rotation.x + r.y * chain.rotation.y + r.z * chain.rotation.z + r.w * chain.rotation.w), 1,
        1e-4f);
    Vec3 points[] = {{1, 0, 0}, {0, 2, -1}, {-3, 0.5f, 4}};
    // The batch call overwrites its input, and the loop still needs the local points.
    Vec3 batch[3] = {points[0], points[1], points[2]};
    t.TransformPoints(batch, 3);
    for (int i = 0; i < 3; ++i) {
        const Vec3 world = chain.matrix.MultiplyPoint(points[i]);
        ExpectNear(t.TransformPoint(points[i]), world);
        ExpectNear(batch[i], world);
        // The way back exists only while no axis is scaled to 0, so a flattened transform cannot
        // go through this helper.
        ExpectNear(t.InverseTransformPoint(world), points[i]);
    }
}

// Read first, so that each change has kept values to throw away.
TEST(TransformWorld, FollowsEveryChangeUpTheChainAfterBeingRead) {
    Scene scene;
    Transform& root = scene.CreateObject("root").GetTransform();
    Transform& middle = scene.CreateObject("middle", &root.Object()).GetTransform();
    Transform& leaf = scene.CreateObject("leaf", &middle.Object()).GetTransform();
    Transform& elsewhere = scene.CreateObject("elsewhere").GetTransform();
    root.LocalPosition({10, 0, 0});
    middle.LocalPosition({0, 0, 2});
    leaf.LocalPosition({1, 1, 0});
    // The edits add up: each case starts from the hierarchy the one before left, so their order
    // matters. The leaf begins at (11, 1, 2), and the root's move takes it to (-3, 2, 5).
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"nothing", [] {}},
        {"the root moves",
         [&] {
             root.LocalPosition({-4, 1, 3});
         }},
        {"the middle turns",
         [&] {
             middle.LocalRotation(Quat::Euler({0, 90, 0}));
         }},
        {"the root scales evenly",
         [&] {
             root.LocalScale({2, 2, 2});
         }},
        {"the root turns by Euler angles",
         [&] {
             root.LocalEulerAngles({10, 20, 30});
         }},
        {"the leaf is placed in the world",
         [&] {
             leaf.Position({5, 5, 5});
         }},
        {"the leaf is turned in the world",
         [&] {
             leaf.Rotation(Quat::Euler({0, 45, 0}));
         }},
        {"the middle changes parent, keeping its place", [&] { middle.SetParent(&elsewhere); }},
        {"the new parent moves",
         [&] {
             elsewhere.LocalPosition({0, 7, 0});
         }},
        {"the middle changes parent, keeping its local values", [&] { middle.SetParent(&root, false); }},
        {"the middle goes to the root", [&] { middle.SetParent(nullptr); }},
        {"the middle comes back", [&] { middle.SetParent(&root); }},
        {"the leaf looks at a point",
         [&] {
             leaf.LookAt({0, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        (void)leaf.Position();
        (void)middle.Rotation();
        c.apply();
        // The leaf is checked before the test reads the middle again, so it cannot lean on a
        // parent refreshed by that check.
        ExpectWorldMatchesChain(leaf);
        ExpectWorldMatchesChain(middle);
    }
}

// A rotation under a scale that differs between axes shears what it maps: position, rotation
// and scale alone cannot say where a point goes.
TEST(TransformWorld, PointsFollowTheChainUnderShearAndZeroScale) {
    const struct {
        const char* chain;
        Vec3 parentScale;
        Vec3 childTurn;
    } cases[] = {
        {"no rotation under an uneven scale", {2, 1, 3}, {0, 0, 0}},
        {"a rotation under an even scale", {2, 2, 2}, {0, 45, 0}},
        {"a rotation under an uneven scale", {2, 1, 3}, {0, 45, 30}},
        {"a mirror under an uneven scale", {-1, 2, 1}, {0, 90, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chain);
        Scene scene;
        Transform& parent = scene.CreateObject("parent").GetTransform();
        Transform& child = scene.CreateObject("child", &parent.Object()).GetTransform();
        Transform& grandchild = scene.CreateObject("grandchild", &child.Object()).GetTransform();
        parent.LocalPosition({1, 2, 3});
        parent.LocalScale(c.parentScale);
        child.LocalPosition({0, 1, 0});
        child.LocalEulerAngles(c.childTurn);
        // In the first case (2, 0, 0) becomes (2, 1, 0) under the child, (4, 1, 0) after the
        // parent's scale and (5, 3, 3) in the world.
        grandchild.LocalPosition({2, 0, 0});
        ExpectWorldMatchesChain(grandchild);
    }
    // A flattened axis comes back as 0, whatever the point had there.
    Scene scene;
    Transform& flat = scene.CreateObject("flat").GetTransform();
    Transform& on = scene.CreateObject("on", &flat.Object()).GetTransform();
    flat.LocalScale({0, 1, 1});
    flat.LocalPosition({3, 0, 0});
    // Less the position, the point is (5, 2, 5); x has no inverse under a scale of 0 and becomes
    // 0.
    ExpectNear(on.InverseTransformPoint({8, 2, 5}), {0, 2, 5});
    on.Position({8, 2, 5});
    ExpectNear(on.LocalPosition(), {0, 2, 5});
    // The x of 8 cannot be reached: any local x is multiplied by 0, which leaves the parent's own
    // 3.
    ExpectNear(on.Position(), {3, 2, 5});
}

}  // namespace
