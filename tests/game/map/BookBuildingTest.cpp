/*
 * Checks that a book building turns the player's presence in its trigger box into one opened
 * signal and one closed signal. The player is moved through the physics world, and frames are run
 * after each move before the counts are read.
 */
#include <gtest/gtest.h>

#include "game/map/BookBuilding.h"
#include "game/player/HarvesterDetector.h"
#include "tests/game/map/LandWorld.h"

using namespace Hatchvale;
using engine::Vec3;
using map_test::LandWorld;

namespace {

TEST(BookBuildingTest, WalkingOntoTheBuildingOpensTheBookOnceAndOffClosesItOnce) {
    LandWorld world;
    engine::Scene& scene = world.engine.GetScene();
    {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& building = scene.CreateObject("Book Building");
        building.GetTransform().Position(Vec3{10, 0, 10});
        auto& detector = building.AddComponent<HarvesterDetector>();
        building.AddComponent<engine::BoxCollider>(Vec3{2, 2, 2}).IsTrigger(true);
        building.AddComponent<BookBuilding>().SetDetector(&detector);
    }
    int opened = 0;
    int closed = 0;
    const engine::SignalToken openToken = BookBuilding::OnOpened.Subscribe([&] { ++opened; });
    const engine::SignalToken closeToken = BookBuilding::OnClosed.Subscribe([&] { ++closed; });

    world.MovePlayer(Vec3{10, 0, 10});
    world.Frame(5);
    // The box spans x 9 to 11, so this step stays inside it; a building that signalled again on
    // movement would push the count to 2.
    world.MovePlayer(Vec3{10.5f, 0, 10});
    world.Frame(5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0);

    world.MovePlayer(Vec3{10, 0, 20});
    world.Frame(5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    // The signals are static and outlive this test, while the handlers refer to its local
    // counters.
    BookBuilding::OnOpened.Unsubscribe(openToken);
    BookBuilding::OnClosed.Unsubscribe(closeToken);
}

}  // namespace
