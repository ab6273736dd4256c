#include "PhysicsFixture.h"
#include "engine/scene/Template.h"

using namespace engine;
using namespace physics_test;

namespace {

struct OverlapQueries : PhysicsFixture {
    std::vector<Collider*> found;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Collider* c : found) names.push_back(c->Object().Name());
        return names;
    }
};

TEST_F(OverlapQueries, SeeAFreshTreeAtOnceAndFollowItWhenMoved) {
    Template crate("Crate", [](Scene& s, SceneObject* parent) -> SceneObject& {
        auto& root = s.CreateObject("crate", parent);
        s.CreateObject("body", &root).AddComponent<BoxCollider>(Vec3{1, 1, 1});
        auto& sensor = s.CreateObject("sensor", &root);
        sensor.GetTransform().LocalPosition({0, 0, 1});
        sensor.AddComponent<SphereCollider>(0.5f).IsTrigger(true);
        return root;
    });
    SceneObject& root = scene.Instantiate(crate, Vec3{20, 0, 0}, Quat::Identity());
    EXPECT_EQ(world.OverlapBox({20, 0, 0.5f}, {1, 1, 1}, found), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"body", "sensor"}));
    world.OverlapBox({20, 0, 0.5f}, {1, 1, 1}, found, QueryFilter::TriggersOnly);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sensor"}));
    world.OverlapBox({20, 0, 0.5f}, {1, 1, 1}, found, QueryFilter::SolidsOnly);
    EXPECT_EQ(Names(), (std::vector<std::string>{"body"}));

    // Moving the root moves the whole tree for queries, with no step in between.
    root.GetTransform().LocalPosition({40, 0, 0});
    EXPECT_EQ(world.OverlapBox({20, 0, 0.5f}, {1, 1, 1}, found), 0u);
    EXPECT_EQ(world.OverlapBox({40, 0, 0.5f}, {1, 1, 1}, found), 2u);

    // So does moving a collider into the tree, and turning the tree.
    auto& loose = scene.CreateObject("loose");
    loose.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    loose.GetTransform().SetParent(&root.GetTransform(), false);
    loose.GetTransform().LocalPosition({3, 0, 0});
    EXPECT_EQ(world.OverlapSphere({43, 0, 0}, 0.1f, found), 1u);
    root.GetTransform().EulerAngles({0, 90, 0});  // local +X now points along world -Z
    EXPECT_EQ(world.OverlapSphere({40, 0, -3}, 0.1f, found), 1u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"loose"}));

    // Dead at once, though freed only at the end of the frame; disabled colliders are gone too.
    scene.Destroy(root);
    EXPECT_EQ(world.OverlapBox({40, 0, 0}, {5, 5, 5}, found), 0u);
}

TEST_F(OverlapQueries, ReturnEveryToucherInCreationOrderWhateverTheCells) {
    // Spread over cells visited in another order than they were created, and one map-wide floor
    // that no cell holds.
    Box("first", {12, 0, 12}, {1, 1, 1}, false, false);
    Box("second", {-3, 0, -3}, {1, 1, 1}, true, false);
    Box("floor", {0, -1, 0}, {4000, 1, 4000}, false, false);
    Box("third", {4, 0, 4.5f}, {1, 1, 1}, false, false);
    auto& off = Box("disabled", {0, 0, 0}, {1, 1, 1}, false, false);
    off.GetComponent<Collider>()->Enabled(false);
    const std::vector<std::string> all{"first", "second", "floor", "third"};
    world.OverlapBox({5, 0, 5}, {10, 0.5f, 10}, found);
    EXPECT_EQ(Names(), all);
    for (float cell : {1.0f, 50.0f}) {
        world.CellSize(cell);
        world.OverlapBox({5, 0, 5}, {10, 0.5f, 10}, found);
        EXPECT_EQ(Names(), all) << "cell size " << cell;
    }
    // A sphere is round: it misses a box corner that its bounds would touch.
    EXPECT_EQ(world.OverlapSphere({5, 1, 5.5f}, 0.85f, found), 0u);
    EXPECT_EQ(world.OverlapSphere({5, 1, 5.5f}, 0.9f, found), 1u);
    // A box touching a face counts.
    EXPECT_EQ(world.OverlapBox({5.5f, 0, 4.5f}, {1, 0.25f, 0.25f}, found), 1u);
}

}  // namespace
