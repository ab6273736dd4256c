/*
 * Loads the repository's real asset folder and checks that the dragon kinds and the evolution
 * lines agree with each other. The lines are walked first to count how often each kind is named,
 * and the kinds are then checked against that count and for usable production settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/economy/ResourceType.h"

namespace {

using namespace Hatchvale;

// Every shipped kind belongs to exactly one complete line and produces something.
TEST(ShippedDragons, ComeInBabyAdultPairsEachWithItsOwnProduction) {
    engine::AssetLibrary library;
    library.RegisterKind<ResourceType>("Resources");
    library.RegisterKind<DragonType>("Dragons");
    library.RegisterKind<DragonEvolutionSettings>("Evolutions");
    library.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");

    const auto& kinds = library.Folder<DragonType>("Dragons");
    const auto& lines = library.Folder<DragonEvolutionSettings>("Evolutions");
    EXPECT_GE(kinds.size(), 4u);
    // Two kinds to a line: four kinds need exactly two lines.
    EXPECT_EQ(kinds.size(), 2 * lines.size());

    std::map<const DragonType*, int> linesOf;
    for (const DragonEvolutionSettings* line : lines) {
        SCOPED_TRACE(line->Name());
        // A missing half ends the test here, before a null pointer is counted as a kind.
        ASSERT_NE(line->Baby, nullptr);
        ASSERT_NE(line->Adult, nullptr);
        EXPECT_NE(line->Baby, line->Adult);
        ++linesOf[line->Baby];
        ++linesOf[line->Adult];
    }
    std::map<std::string, int> names;
    for (const DragonType* kind : kinds) {
        // The qualified call picks the asset's name for the trace; the plain Name() below is the
        // one that must be unique.
        SCOPED_TRACE(kind->engine::DataAsset::Name());
        // Indexing yields 0 for a kind that no line names, so an orphan fails here just as a kind
        // used twice does.
        EXPECT_EQ(linesOf[kind], 1);
        EXPECT_EQ(++names[kind->Name()], 1) << "names form the saved keys";
        EXPECT_GT(kind->Settings().Rate(), 0.f);
        ASSERT_FALSE(kind->Settings().ResourceSettings().empty());
        for (const AccumulationResourceSettings& produced : kind->Settings().ResourceSettings()) {
            EXPECT_NE(produced.Resource, nullptr);
            EXPECT_GT(produced.Amount, 0);
            EXPECT_GE(produced.Max, produced.Amount);
        }
    }
}

}  // namespace
