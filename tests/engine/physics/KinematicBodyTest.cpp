#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

struct KinematicBodyTest : PhysicsFixture {
    void SetUp() override {
        // A map-wide floor under everything: bodies stand on it without being held by it.
        Box("floor", {0, -0.5f, 0}, {200, 1, 200}, false, false);
        // A 0.5-thick wall whose near face is at x = 2.
        Box("wall", {2.25f, 1, 0}, {0.5f, 2, 20}, false, false);
    }
};

TEST_F(KinematicBodyTest, StopsAtAWallAndSlidesAlongIt) {
    auto& body = Body("player", {0, 0.5f, 0});
    body.Velocity = {5, 0, 5};
    Step(50);  // one second: five units on each axis if nothing were in the way
    Vec3 p = body.GetTransform().Position();
    EXPECT_NEAR(p.x, 1.5f, 1e-3f);  // touching the wall's face
    EXPECT_NEAR(p.z, 5.0f, 0.05f);  // the blocked part of the move is lost, the rest slides on
    EXPECT_FLOAT_EQ(p.y, 0.5f);

    body.Velocity = {-5, 0, 0};
    Step(10);
    EXPECT_NEAR(body.GetTransform().Position().x, 0.5f, 1e-3f);  // nothing holds it to the wall
}

struct TunnelCase {
    const char* name;
    bool sphere;
    float size;  // radius, or the box's full width
    Vec3 velocity;
    float startX = 0;
};

TEST_F(KinematicBodyTest, NeverPassesThroughAThinWall) {
    const TunnelCase cases[] = {
        {"small sphere at walking speed", true, 0.25f, {10, 0, 0}},
        {"tiny sphere fast", true, 0.05f, {12, 0, 0}},
        {"tiny sphere whose whole step would land past the wall's middle", true, 0.05f, {30, 0, 0}, 0.1f},
        {"small sphere diagonally", true, 0.2f, {9, 0, 4}},
        {"box", false, 0.3f, {10, 0, -3}},
    };
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = scene.CreateObject(c.name);
        o.GetTransform().Position({c.startX, 0.5f, 0});
        auto& body = o.AddComponent<KinematicBody>();
        if (c.sphere)
            o.AddComponent<SphereCollider>(c.size);
        else
            o.AddComponent<BoxCollider>(Vec3{c.size, c.size, c.size});
        body.Velocity = c.velocity;
        for (int i = 0; i < 100; ++i) {
            Step();
            ASSERT_LE(body.GetTransform().Position().x, 2.0f) << "after step " << i;
        }
        float half = c.sphere ? c.size : c.size / 2;
        EXPECT_NEAR(body.GetTransform().Position().x, 2.0f - half, 1e-3f);
        scene.Destroy(o);
        scene.EndOfFrame();
    }
}

TEST_F(KinematicBodyTest, TeleportIsSeenByTheNextStep) {
    auto& body = Body("player", {-5, 0.5f, 0});
    Box("portal", {-5, 0.5f, 8}, {2, 2, 2}, true);
    Step();
    EXPECT_TRUE(log.empty());
    body.MovePosition({-5, 0.5f, 8});
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (Log{"player>enter:portal", "portal>enter:player"}));
    // Teleporting into a wall pushes the body out on the side its centre is on.
    body.MovePosition({2.1f, 0.5f, 0});
    body.Velocity = {0, 0, 1};
    Step();
    EXPECT_EQ(log.back(), "portal>exit:player");
    EXPECT_NEAR(body.GetTransform().Position().x, 1.5f, 1e-3f);
}

TEST_F(KinematicBodyTest, CollidersJoinTheirBodyWhicheverOrderTheyWake) {
    for (bool colliderFirst : {false, true}) {
        SCOPED_TRACE(colliderFirst ? "collider first" : "body first");
        auto& o = scene.CreateObject("mover");
        auto& child = scene.CreateObject("shape", &o);
        SphereCollider* sphere = nullptr;
        KinematicBody* body = nullptr;
        if (colliderFirst) sphere = &child.AddComponent<SphereCollider>(0.5f);
        body = &o.AddComponent<KinematicBody>();
        if (!colliderFirst) sphere = &child.AddComponent<SphereCollider>(0.5f);
        EXPECT_EQ(sphere->AttachedBody(), body);
        // A trigger on the body itself is part of the body: it never reports the body.
        auto& aura = scene.CreateObject("aura", &o);
        auto& auraTrigger = aura.AddComponent<SphereCollider>(2.0f);
        auraTrigger.IsTrigger(true);
        aura.AddComponent<Recorder>(log);
        o.GetTransform().Position({0, 0.5f, 0});
        body->Velocity = {10, 0, 0};
        Step(20);
        EXPECT_NEAR(o.GetTransform().Position().x, 1.5f, 1e-3f);  // the child sphere is its shape
        EXPECT_TRUE(log.empty());
        // Disabling the body leaves its colliders as static ones.
        body->Enabled(false);
        EXPECT_EQ(sphere->AttachedBody(), nullptr);
        scene.Destroy(o);
        scene.EndOfFrame();
    }
}

}  // namespace
