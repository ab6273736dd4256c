/*
 * Checks the world-space shapes that colliders derive from their transforms. Boxes are placed
 * under a parent with its own position, turn and scale, and their bounds are compared by centre
 * and half size; a sphere is checked for its scaled radius and lower corner.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct BoxCase {
    const char* name;
    Vec3 parentPosition, parentEuler, parentScale;
    Vec3 position, euler, size, center;
    Vec3 worldCenter, worldHalf;
};

TEST(ColliderShape, BoxesAreAxisAlignedInTheWorld) {
    // A box of half size 1 by 1 turned by 45 degrees reaches cos 45 + sin 45 = 1.414 along x and
    // z.
    const float diag = std::sqrt(2.0f);
    // In the last case the centre (0, 0, 1) is doubled to (0, 0, 2), turned onto x as (2, 0, 0)
    // and moved by the parent's 10 to reach 12.
    const BoxCase cases[] = {
        {"plain", {}, {}, {1, 1, 1}, {1, 0, 1}, {}, {2, 1, 4}, {}, {1, 0, 1}, {1, 0.5f, 2}},
        {"quarter turn swaps x and z", {}, {}, {1, 1, 1}, {}, {0, 90, 0}, {2, 1, 4}, {}, {}, {2, 0.5f, 1}},
        {"three quarter turn", {}, {}, {1, 1, 1}, {}, {0, 270, 0}, {2, 1, 4}, {}, {}, {2, 0.5f, 1}},
        {"other angles enclose the turned box",
         {},
         {},
         {1, 1, 1},
         {},
         {0, 45, 0},
         {2, 1, 2},
         {},
         {},
         {diag, 0.5f, diag}},
        {"centre goes through the parent's turn and scale",
         {10, 0, 0},
         {0, 90, 0},
         {2, 2, 2},
         {},
         {},
         {1, 1, 1},
         {0, 0, 1},
         {12, 0, 0},
         {1, 1, 1}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene so that it is destroyed after it and outlives the colliders.
        PhysicsWorld world;
        Scene scene;
        auto& parent = scene.CreateObject("parent");
        parent.GetTransform().Position(c.parentPosition);
        parent.GetTransform().EulerAngles(c.parentEuler);
        parent.GetTransform().LocalScale(c.parentScale);
        auto& o = scene.CreateObject("box", &parent);
        o.GetTransform().LocalPosition(c.position);
        o.GetTransform().LocalEulerAngles(c.euler);
        auto& box = o.AddComponent<BoxCollider>(c.size);
        box.Center(c.center);
        ExpectNear(box.Bounds().Center(), c.worldCenter);
        ExpectNear(box.Bounds().Extents(), c.worldHalf);
    }
}

TEST(ColliderShape, SphereRadiusFollowsTheLargestScale) {
    PhysicsWorld world;
    Scene scene;
    auto& o = scene.CreateObject("ball");
    o.GetTransform().Position({1, 2, 3});
    // The sign of a scale is ignored: the largest magnitude, 3, turns the radius 0.5 into 1.5.
    o.GetTransform().LocalScale({1, -3, 2});
    auto& sphere = o.AddComponent<SphereCollider>(0.5f);
    CollisionShape shape = sphere.WorldShape();
    EXPECT_EQ(shape.kind, CollisionShape::Kind::Sphere);
    EXPECT_FLOAT_EQ(shape.radius, 1.5f);
    ExpectNear(sphere.Bounds().min, {-0.5f, 0.5f, 1.5f});
}

}  // namespace
