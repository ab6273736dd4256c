/*
 * Builds small maps from hand-placed lands and checks how the grid is numbered, filled, themed and
 * searched. A test first describes its map in a LandWorld (position, size, plans, decorations) and
 * then calls Build, which returns the Map to question. Cell works out expected positions from the
 * world's position and size, so both must be set before it is used. Tests with random picks seed
 * the main generator first to stay repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "game/map/ChangeableTheme.h"
#include "game/map/Theme.h"
#include "tests/game/map/LandWorld.h"
#include "tests/kit/LogCapture.h"

using namespace Hatchvale;
using engine::Vec2;
using engine::Vec3;
using map_test::Filler;
using map_test::LandPlan;
using map_test::LandWorld;

namespace {

// Cell centres of a grid whose lower-left corner is at the origin of the map's area.
Vec3 Cell(const LandWorld& world, int i, int j) {
    // Cells are 5 units wide, so a centre lies 2.5 in from its cell's corner. With the map at x 10
    // and three columns (15 wide), column 0 is at 10 - 7.5 + 2.5 = 5 and column 1 at 10.
    return {world.mapPosition.x - world.worldSize.x * 0.5f + 5.0f * static_cast<float>(i) + 2.5f, 0,
            world.mapPosition.z - world.worldSize.y * 0.5f + 5.0f * static_cast<float>(j) + 2.5f};
}

void FillGrid(LandWorld& world, int columns, int rows) {
    // The size has to be set before the loop, since Cell measures from the corner it gives.
    world.worldSize = Vec2{5.0f * static_cast<float>(columns), 5.0f * static_cast<float>(rows)};
    // Created from the far corner backwards, so creation order is not the numbering order.
    for (int i = columns - 1; i >= 0; --i)
        for (int j = rows - 1; j >= 0; --j) world.plans.push_back(LandPlan{Cell(world, i, j)});
}

std::vector<int> IndicesOf(const std::vector<ILand*>& lands) {
    std::vector<int> indices;
    for (ILand* land : lands) indices.push_back(map_test::Must(dynamic_cast<Land*>(land), "land").Index());
    return indices;
}

TEST(MapGridTest, NumbersLandsColumnByColumnFromTheSmallestCorner) {
    LandWorld world;
    world.mapPosition = Vec3{10, 0, -20};
    FillGrid(world, 3, 2);
    Map& map = world.Build();

    EXPECT_EQ(map.GridSizeX(), 3);
    EXPECT_EQ(map.GridSizeY(), 2);
    ASSERT_EQ(map.Lands().size(), 6u);
    // Found (and so begun and ticked) in grid order.
    EXPECT_EQ(IndicesOf(map.Lands()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Numbers run through a column's rows before moving to the next column: i * rows + j,
            // so with two rows cell (1, 0) is 2 and cell (2, 1) is 5.
            Land* land = &world.LandAt(i * 2 + j);
            EXPECT_EQ(land->GetTransform().Position(), Cell(world, i, j));
            EXPECT_EQ(land->Path(), "Land_" + std::to_string(i * 2 + j));
        }
}

TEST(MapGridTest, ACellWithOtherGeometryGetsOneFillerAndAnEmptyCellNone) {
    LandWorld world;
    world.worldSize = Vec2{15, 5};
    world.plans.push_back(LandPlan{Cell(world, 0, 0)});
    // Half a unit off centre in both directions, so the filler's position below shows that it is
    // placed at the cell's centre and not at the decoration. The third cell stays empty.
    world.decorations.push_back(Cell(world, 1, 0) + Vec3{0.5f, 0, 0.5f});
    Map& map = world.Build();

    EXPECT_EQ(map.Lands().size(), 1u);
    std::vector<Filler*> fillers = map.Object().GetComponentsInChildren<Filler>(true);
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0]->GetTransform().Position(), Cell(world, 1, 0));
    EXPECT_EQ(fillers[0]->GetTransform().Parent()->Object().Name(), "Fillers");
}

TEST(MapGridTest, ACellTouchingTwoLandsTakesTheFirstTheQueryReturns) {
    LandWorld world;
    world.worldSize = Vec2{5, 5};
    // Both lands touch the only cell, yet one is listed. The other still exists under the map but
    // has index -1, so not every Land component there belongs to the grid.
    world.plans = {LandPlan{Cell(world, 0, 0)}, LandPlan{Cell(world, 0, 0) + Vec3{0.5f, 0, 0}}};
    Map& map = world.Build();

    ASSERT_EQ(map.Lands().size(), 1u);
    std::vector<Land*> built = map.Object().GetComponentsInChildren<Land>(true);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(map.Lands()[0], built[0]);
    EXPECT_EQ(built[1]->Index(), -1);
}

TEST(MapGridTest, GridSizesRoundHalfToEven) {
    struct Case {
        float worldX;
        int columns;
    };
    // Columns are the width over 5, rounded: 27.5 gives 5.5 and goes up to 6, 22.5 gives 4.5 and
    // goes down to 4, and 2 gives 0.4, hence no columns at all.
    for (const Case c : {Case{25, 5}, Case{27.5f, 6}, Case{22.5f, 4}, Case{2, 0}}) {
        SCOPED_TRACE(c.worldX);
        LandWorld world;
        world.worldSize = Vec2{c.worldX, 5};
        Map& map = world.Build();
        EXPECT_EQ(map.GridSizeX(), c.columns);
        EXPECT_TRUE(map.Lands().empty());
    }
}

TEST(MapGridTest, AMapWithoutACellSizeBuildsNoGrid) {
    LandWorld world;
    world.radius = 0;
    world.worldSize = Vec2{5, 5};
    world.plans.push_back(LandPlan{Vec3{0, 0, 0}});
    Hatchvale::Testing::LogCapture log;
    Map& map = world.Build();
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Map :: Map has a cell radius of 0.000000. Must Fix."});
    EXPECT_EQ(map.GridSizeX(), 0);
    EXPECT_TRUE(map.Lands().empty());
}

TEST(MapThemeTest, OnlyActiveThemablePartsTakeTheTheme) {
    LandWorld world;
    world.worldSize = Vec2{5, 5};
    Map& map = world.Build();
    engine::Material environment(ChangeableTheme::MATERIAL);
    std::vector<engine::Renderer*> renderers;
    std::vector<int> updates(2, 0);
    {
        engine::Scene::BuildScope build(world.engine.GetScene());
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& part = world.engine.GetScene().CreateObject("Part", &map.Object());
            auto& renderer = part.AddComponent<engine::Renderer>();
            renderer.SharedMaterial(&environment);
            renderers.push_back(&renderer);
            part.AddComponent<ChangeableTheme>().OnUpdated.Subscribe(
                [&updates, i] { ++updates[static_cast<std::size_t>(i)]; });
        }
    }
    // Switched off only after both parts are built and subscribed, so the missing update can be
    // put down to its inactive state.
    renderers[1]->Object().SetActive(false);
    Theme autumn;
    autumn.Texture = "Autumn";
    map.SetTheme(&autumn);

    EXPECT_EQ(updates, (std::vector<int>{1, 0}));
    EXPECT_EQ(renderers[0]->GetTexture(engine::ShaderProperty::ToId(ChangeableTheme::TEXTURE_PROPERTY)), "Autumn");
    EXPECT_FALSE(renderers[1]->HasPropertyBlock());
}

TEST(MapPositionTest, StartingPositionIsTheFirstStartingLandInListOrder) {
    LandWorld world;
    world.worldSize = Vec2{15, 5};
    // Plans run from the right-hand cell to the left, so the first starting plan is cell 2 while
    // the first starting land in grid order is cell 1; the two orders give different answers.
    world.plans = {LandPlan{Cell(world, 2, 0)}, LandPlan{Cell(world, 1, 0)}, LandPlan{Cell(world, 0, 0)}};
    world.plans[0].starting = true;
    world.plans[1].starting = true;
    Map& map = world.Build();
    // Index 1 (the middle cell) comes before index 2 in the list.
    EXPECT_EQ(map.GetStartingPosition(), Cell(world, 1, 0));
}

TEST(MapPositionTest, WithoutAStartingLandThePlayerStartsAtTheOrigin) {
    LandWorld world;
    // Away from the origin, so falling back to the origin cannot be mistaken for the land's or the
    // map's own position.
    world.mapPosition = Vec3{20, 0, 20};
    world.worldSize = Vec2{5, 5};
    world.plans = {LandPlan{Vec3{20, 0, 20}}};
    EXPECT_EQ(world.Build().GetStartingPosition(), Vec3::Zero());
}

TEST(MapPositionTest, RandomPositionIsFarEnoughOrTheOrigin) {
    engine::Random::SeedMain(11);
    LandWorld world;
    FillGrid(world, 3, 3);
    Map& map = world.Build();
    const Vec3 from = Cell(world, 0, 0);

    // From the corner cell, the cells 5 and 7.07 away are too near for 9; the five at 10 or more
    // remain, whatever the random pick.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Vec3 found = map.GetRandomPosition(2, 9, from);
        EXPECT_FLOAT_EQ(found.y, 2);
        EXPECT_GE(Vec3::Distance(found, from), 9.0f);
    }
    // A distance equal to the target is far enough: the opposite corner is exactly this far.
    const float diagonal = Vec3::Distance(Cell(world, 2, 2), from);
    EXPECT_EQ(map.GetRandomPosition(0, diagonal, from), Cell(world, 2, 2));

    Hatchvale::Testing::LogCapture log;
    // No cell is 1000 away. The list is counted afterwards to show that a search which finds
    // nothing leaves the map's own lands in place.
    EXPECT_EQ(map.GetRandomPosition(0, 1000, from), Vec3::Zero());
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{"Such Map Position Couldn't Be Found. Must Fix. Returning Vector3.Zero"});
    EXPECT_EQ(map.Lands().size(), 9u);
}

TEST(LandNeighboursTest, CornerHasThreeEdgeFiveInnerEightInProbeOrder) {
    LandWorld world;
    FillGrid(world, 3, 3);
    world.Build();

    EXPECT_EQ(IndicesOf(world.LandAt(0).Neighbours().Lands()), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(world.LandAt(1).Neighbours().Lands().size(), 5u);
    // Forward, back, right, left, then forward-left, forward-right, back-left, back-right.
    EXPECT_EQ(IndicesOf(world.LandAt(4).Neighbours().Lands()), (std::vector<int>{5, 3, 7, 1, 2, 8, 0, 6}));
}

TEST(LandNeighboursTest, AvailabilityAndRandomPositionFollowTheNeighboursLive) {
    engine::Random::SeedMain(3);
    LandWorld world;
    FillGrid(world, 3, 3);
    world.Build();
    LandNeighbours& corner = world.LandAt(0).Neighbours();

    EXPECT_FALSE(corner.Available());
    // All locked: the land's own centre at the given height.
    EXPECT_EQ(corner.GetRandomPosition(3), Cell(world, 0, 0) + Vec3(0, 3, 0));

    // Land 3 is cell (1, 0), the right-hand neighbour. The same corner reference now sees it, and
    // with one open neighbour out of three every draw must land there.
    world.Open(3);
    EXPECT_TRUE(corner.Available());
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_EQ(corner.GetRandomPosition(1), Cell(world, 1, 0) + Vec3(0, 1, 0));
}

}  // namespace
