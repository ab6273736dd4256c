/*
 * Checks the way from level files on disk to levels with a map, and the rules of the template
 * library they are bound through. Loading fills in the fields and the theme but leaves the map
 * null; BindMap then looks up the template by name and tells whether it was found.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/flow/MapLevel.h"
#include "tests/kit/TempFolder.h"

namespace {

using namespace Hatchvale;

// The smallest recipe that can be registered: one bare object.
engine::SceneObject& Empty(engine::Scene& scene, engine::SceneObject* parent) {
    return scene.CreateObject("Map", parent);
}

TEST(MapLevelTest, ALoadedLevelBindsItsMapTemplateByName) {
    kit::TempFolder root{"hatchvale-assets"};
    root.Write("Themes/Desert.json", R"({"Texture": "Sand"})");
    root.Write("Levels/Level_01.json", R"({"Type": "MapLevel", "MapTemplate": "Map_01", "Theme": "Desert"})");
    root.Write("Levels/Level_02.json",
               R"({"Type": "MapLevel", "MapTemplate": "Map_Missing", "Theme": "Desert", "Randomizable": false})");
    engine::AssetLibrary library;
    // Kinds and subtypes are registered before Load, which needs them to turn the "Type" text into
    // a MapLevel.
    library.RegisterKind<Theme>("Themes");
    library.RegisterKind<Level>("Levels");
    library.RegisterSubtype<Level, MapLevel>("MapLevel");
    library.Load(root.Path());

    engine::TemplateLibrary templates;
    const engine::Template& map = templates.Add("Map_01", &Empty);
    const auto& levels = library.Folder<Level>("Levels");
    ASSERT_EQ(levels.size(), 2u);
    const auto* first = dynamic_cast<const MapLevel*>(levels[0]);
    const auto* second = dynamic_cast<const MapLevel*>(levels[1]);
    ASSERT_TRUE(first && second);

    // The first file leaves the flag out, so true is the default; the second sets it to false.
    EXPECT_TRUE(first->Randomizable);
    EXPECT_FALSE(second->Randomizable);
    // The same address, so the level points to the library's theme and holds no copy.
    EXPECT_EQ(first->Theme, library.Find<Theme>("Desert"));
    EXPECT_EQ(first->Theme->Texture, "Sand");
    EXPECT_EQ(first->Map(), nullptr);
    EXPECT_TRUE(first->BindMap(templates));
    EXPECT_EQ(first->Map(), &map);
    EXPECT_FALSE(second->BindMap(templates));
    EXPECT_EQ(second->Map(), nullptr);
}

TEST(TemplateLibraryTest, NamesAreUniqueAndTemplatesKeepTheirAddresses) {
    engine::TemplateLibrary templates;
    const engine::Template& first = templates.Add("Portal", &Empty);
    // A hundred more entries make the library grow, which must not move the first template: levels
    // keep such addresses after binding.
    for (int i = 0; i < 100; ++i) templates.Add("Filler_" + std::to_string(i), &Empty);
    EXPECT_EQ(templates.Find("Portal"), &first);
    EXPECT_EQ(templates.Find("Portal")->Name(), "Portal");
    EXPECT_EQ(templates.Find("Nothing"), nullptr);
    EXPECT_EQ(templates.Count(), 101u);

    // Caught by hand because the message is checked too, not just the type.
    try {
        templates.Add("Portal", &Empty);
        FAIL() << "a second Portal was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "a template named 'Portal' is already registered");
    }
    EXPECT_THROW(templates.Add("", &Empty), std::invalid_argument);
    EXPECT_THROW(templates.Add("NoRecipe", nullptr), std::invalid_argument);
    // The three refused calls left no trace: the first Portal is still found and the count is
    // still 1 + 100.
    EXPECT_EQ(templates.Find("Portal"), &first);
    EXPECT_EQ(templates.Count(), 101u);
}

}  // namespace
