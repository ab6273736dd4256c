#include <gtest/gtest.h>

#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/map/BookBuilding.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedSolids : Testing::MainSceneGame {};

// A tree's trunk is solid: a body as wide as the player, walking at it, stops against its side
// instead of walking into it (and being hidden by it).
TEST_F(ShippedSolids, ATreesTrunkIsSolidToThePlayer) {
    Harvest* tree = WoodOnTheStartingLand();
    ASSERT_NE(tree, nullptr);
    const engine::Vec3 at = tree->GetTransform().Position();
    engine::SceneObject& walker = engine->GetScene().CreateObject("Walker");
    walker.GetTransform().Position(at + engine::Vec3{0, 0, -1.5f});
    walker.AddComponent<engine::SphereCollider>(0.4f);
    auto& body = walker.AddComponent<engine::KinematicBody>();
    body.Velocity = {0, 0, 3};
    for (int i = 0; i < 60; ++i) Frame();
    // The trunk is half a unit wide, give or take the tree's own size.
    EXPECT_LE(walker.GetTransform().Position().z, at.z - 0.55f);
    EXPECT_GT(walker.GetTransform().Position().z, at.z - 0.8f);
}

// The book building's middle is solid too, and standing against it is standing in the building:
// the book opens.
TEST_F(ShippedSolids, ABuildingStopsThePlayerAtItsCoreAndStillOpens) {
    BookBuilding* book = engine->GetScene().FindFirstActive<BookBuilding>();
    ASSERT_NE(book, nullptr);
    const engine::Vec3 at = book->GetTransform().Position();
    int opened = 0;
    auto token = BookBuilding::OnOpened.Subscribe([&] { ++opened; });
    engine::SceneObject& walker = engine->GetScene().CreateObject("Walker");
    walker.GetTransform().Position(at + engine::Vec3{0, 0, -2.2f});
    walker.AddComponent<engine::SphereCollider>(0.4f);
    auto& body = walker.AddComponent<engine::KinematicBody>();
    walker.AddComponent<Harvester>();
    body.Velocity = {0, 0, 3};
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_LE(walker.GetTransform().Position().z, at.z - 1.0f);
    EXPECT_GT(walker.GetTransform().Position().z, at.z - 1.4f);
    EXPECT_EQ(opened, 1);
    BookBuilding::OnOpened.Unsubscribe(token);
}

}  // namespace
