/*
 * Checks which trigger callbacks each side of an overlapping pair receives, and in what order,
 * when a body moves or when either side is switched off, destroyed or brought back. The components
 * append to one shared log, so comparing it with a list checks the order as well as the content.
 * The first test drives whole engine frames. The rules after it step the fixture's world directly
 * and call EndOfFrame themselves where freeing matters. The last test nests two worlds to follow
 * which one a collider belongs to.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

using namespace engine;
using namespace physics_test;

namespace {

// Teleports its body each fixed step to the next of a list of places, logging when it runs.
struct Walker : Component {
    Log* log;
    std::vector<Vec3> places;
    std::size_t next = 0;
    Walker(Log& l, std::vector<Vec3> p) : log(&l), places(std::move(p)) {}
    // Each run takes one place from the list; once the list is used up the body stays put and only
    // the log entry is made.
    void FixedUpdate() override {
        log->push_back("fixed");
        if (next < places.size()) GetComponent<KinematicBody>()->MovePosition(places[next++]);
    }
};

TEST(Triggers, ReportAfterTheStepToBothSidesExitsFirstInCreationOrder) {
    Log log;
    PhysicsWorld world;
    Engine engine;
    // The engine is given only the world's address, so the registration is taken back at the end
    // while both are still alive.
    engine.AddFixedStepSystem(&world);
    Scene& scene = engine.GetScene();
    auto trigger = [&](const char* name, Vec3 at) -> SceneObject& {
        auto& o = scene.CreateObject(name);
        o.GetTransform().Position(at);
        o.AddComponent<BoxCollider>(Vec3{2, 2, 2}).IsTrigger(true);
        o.AddComponent<Recorder>(log);
        return o;
    };
    // Each zone is 2 wide, so a covers x from 9 to 11, b from 10 to 12 and c from -11 to -9. A
    // player of radius 0.5 at x = 10.5 is inside a and b at once, and at its start at 0 it touches
    // none of them.
    trigger("a", {10, 0, 0});
    trigger("b", {11, 0, 0}).AddComponent<Recorder>(log).Enabled(false);  // disabled: hears nothing
    trigger("c", {-10, 0, 0});
    auto& player = scene.CreateObject("player");
    player.AddComponent<KinematicBody>();
    player.AddComponent<SphereCollider>(0.5f);
    player.AddComponent<Recorder>(log);
    player.AddComponent<Walker>(log, std::vector<Vec3>{{10.5f, 0, 0}, {-10, 0, 0}});

    engine.Frame(Time::FixedDeltaTime());  // Start runs after the fixed steps: nothing walks yet
    log.clear();
    engine.Frame(Time::FixedDeltaTime());
    // The walker's entry comes first because the callbacks wait for the step to finish. The second
    // recorder on b would have added another "b>enter:player" line had it been enabled.
    EXPECT_EQ(log, (Log{"fixed", "player>enter:a", "a>enter:player", "player>enter:b", "b>enter:player"}));
    log.clear();
    engine.Frame(Time::FixedDeltaTime());
    // One jump from 10.5 to -10 ends two pairs and begins a third, which shows that both exits
    // come before the enter.
    EXPECT_EQ(log, (Log{"fixed", "player>exit:a", "a>exit:player", "player>exit:b", "b>exit:player", "player>enter:c",
                        "c>enter:player"}));
    engine.RemoveFixedStepSystem(&world);
}

// Destroys its own object when something enters, as a pickup does.
struct Pickup : Component {
    Log* log;
    explicit Pickup(Log& l) : log(&l) {}
    // The entry is written before Destroy, while the object is still alive.
    void OnTriggerEnter(Collider&) override {
        log->push_back(Object().Name() + ">collected");
        GetScene().Destroy(Object());
    }
};

struct LeaveCase {
    const char* name;
    std::function<void(SceneObject& player, SceneObject& zone)> leave;
    bool endFrameFirst;  // free destroyed objects before the next step
    // Everything logged from the leaving until the last step, so an exit reported twice would fail
    // too.
    Log expected;
};

struct TriggerRules : PhysicsFixture {};

TEST_F(TriggerRules, LeavingWhileInsideReportsAnExitOnlyToWhatIsStillThere) {
    // A deactivated object hears nothing itself, while disabling just a collider or body leaves
    // the object active and both sides hear the exit. After a destroy neither side hears one,
    // whether or not the object has been freed.
    const LeaveCase cases[] = {
        {"zone deactivated", [](SceneObject&, SceneObject& z) { z.SetActive(false); }, false, {"player>exit:zone"}},
        {"zone collider disabled",
         [](SceneObject&, SceneObject& z) { z.GetComponent<Collider>()->Enabled(false); },
         false,
         {"player>exit:zone", "zone>exit:player"}},
        {"player deactivated", [](SceneObject& p, SceneObject&) { p.SetActive(false); }, false, {"zone>exit:player"}},
        {"player body disabled",
         [](SceneObject& p, SceneObject&) { p.GetComponent<KinematicBody>()->Enabled(false); },
         false,
         {"player>exit:zone", "zone>exit:player"}},
        {"zone destroyed, stepped in the same frame",
         [](SceneObject&, SceneObject& z) { z.GetScene().Destroy(z); },
         false,
         {}},
        {"zone destroyed and freed", [](SceneObject&, SceneObject& z) { z.GetScene().Destroy(z); }, true, {}},
        {"player destroyed and freed", [](SceneObject& p, SceneObject&) { p.GetScene().Destroy(p); }, true, {}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
        SceneObject& player = Body("player", {0, 0.5f, 0}).Object();
        Step();
        ASSERT_EQ(log, (Log{"player>enter:zone", "zone>enter:player"}));
        log.clear();
        c.leave(player, zone);
        if (c.endFrameFirst) scene.EndOfFrame();
        Step();
        scene.EndOfFrame();
        // Two further steps after the freeing show that an ended pair is not reported again.
        Step(2);
        EXPECT_EQ(log, c.expected);
        log.clear();
        // The loop walks a copy of the root list, so it does not depend on what Destroy does to
        // the scene's own list.
        for (SceneObject* root : std::vector<SceneObject*>(scene.Roots())) scene.Destroy(*root);
        scene.EndOfFrame();
        // The next case builds its zone and player in the same world, so nothing of this one may
        // remain.
        EXPECT_EQ(world.ColliderCount(), 0u);
    }
}

TEST_F(TriggerRules, ComingBackAfterDeactivationEntersAgain) {
    SceneObject& zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    Body("player", {0, 0.5f, 0});
    Step();
    zone.SetActive(false);
    Step();
    zone.SetActive(true);
    Step();
    // The zone logs two enters and no exit, because it was inactive when the pair ended.
    EXPECT_EQ(log, (Log{"player>enter:zone", "zone>enter:player", "player>exit:zone", "player>enter:zone",
                        "zone>enter:player"}));
}

TEST_F(TriggerRules, AnObjectDestroyedInItsOwnCallbackHearsNothingMore) {
    auto& pickup = Box("gem", {0, 0, 0}, {1, 1, 1}, true, false);
    pickup.AddComponent<Pickup>(log);
    pickup.AddComponent<Recorder>(log);  // after the pickup: its object is dead by then
    // The coin covers x from -0.3 to 0.7, so the player touches it in the same step as the gem;
    // destroying the gem must not cost the coin its callback.
    auto& second = Box("coin", {0.2f, 0, 0}, {1, 1, 1}, true, false);
    second.AddComponent<Pickup>(log);
    Body("player", {0, 0.5f, 0});
    Step();
    EXPECT_EQ(log, (Log{"player>enter:gem", "gem>collected", "player>enter:coin", "coin>collected"}));
    log.clear();
    // One step runs with the objects destroyed but not freed and another after the freeing;
    // neither may produce an exit.
    Step();
    scene.EndOfFrame();
    Step();
    EXPECT_TRUE(log.empty());
    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapBox({0, 0, 0}, {1, 1, 1}, found, QueryFilter::TriggersOnly), 0u);
}

// Each body could find the other's trigger, so the pair might be counted from both ends; one enter
// per side shows it is counted once.
TEST_F(TriggerRules, TwoBodiesTriggersMakeOnePair) {
    auto& a = Body("a", {0, 0.5f, 0});
    a.GetComponent<Collider>()->IsTrigger(true);
    auto& b = Body("b", {0.5f, 0.5f, 0});
    b.GetComponent<Collider>()->IsTrigger(true);
    Step();
    EXPECT_EQ(log, (Log{"a>enter:b", "b>enter:a"}));
}

TEST(PhysicsWorldLifetime, AWorldGoingFirstLeavesItsCollidersOutOfPhysics) {
    // Declared before the worlds, so the scene and its collider outlive both of them.
    Scene scene;
    Collider* box = nullptr;
    {
        PhysicsWorld outer;
        {
            PhysicsWorld inner;
            EXPECT_EQ(PhysicsWorld::Main(), &inner);
            box = &scene.CreateObject("box").AddComponent<BoxCollider>();
            EXPECT_EQ(box->World(), &inner);
        }
        // The main world is the latest one still alive, so it falls back to the outer world when
        // the inner one goes. The collider is not handed over with it and has no world until it is
        // enabled again.
        EXPECT_EQ(PhysicsWorld::Main(), &outer);
        EXPECT_EQ(box->World(), nullptr);
        box->Object().GetTransform().Position({1, 2, 3});  // no longer watched
        box->Enabled(false);
        box->Enabled(true);  // joins the current world again
        EXPECT_EQ(box->World(), &outer);
        std::vector<Collider*> found;
        // The move was made while the collider had no world, so finding it here shows that joining
        // reads the current position.
        EXPECT_EQ(outer.OverlapSphere({1, 2, 3}, 0.1f, found), 1u);
    }
    EXPECT_EQ(PhysicsWorld::Main(), nullptr);
    // The collider's world is gone by now, and destroying it must work without one.
    scene.Destroy(box->Object());
    scene.EndOfFrame();
}

}  // namespace
