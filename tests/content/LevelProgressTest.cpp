/*
 * Runs the real main scene to its first level, changes the game's state directly and checks what
 * two parts of the HUD then show. One test sets a balance and compares the bar's numbers and label
 * with a count taken from the map. The other unlocks a dragon and reads the badge's text before
 * and after.
 */
#include <gtest/gtest.h>

#include "MainSceneGame.h"
#include "engine/ui/Text.h"
#include "game/dragons/Dragon.h"
#include "game/dragons/DragonType.h"
#include "game/dragons/Dragons.h"
#include "game/flow/UI_LevelProgress.h"
#include "game/map/ILand.h"
#include "game/ui/UI_CurrentlyUnlocked.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

using HudPieces = MainSceneGame;

// The bar under the goal counts the lands opened out of the level's lands for sale.
TEST_F(HudPieces, TheProgressBarCountsTheLandsOpenedOfTheLevel) {
    auto* progress = engine->GetScene().FindFirstActive<UI_LevelProgress>();
    ASSERT_NE(progress, nullptr);
    Frame();
    Map* map = CurrentMap();
    ASSERT_NE(map, nullptr);
    int forSale = 0;
    // The condition adds 0 or 1, so a starting land or one unlocked instantly stays out of the
    // total.
    for (const ILand* land : map->Lands()) forSale += !land->StartingLand() && !land->UnlockedInstantly();
    EXPECT_EQ(progress->ForSale(), forSale);
    EXPECT_EQ(progress->Opened(), 0);
    // Sets the balance without opening a land, so the bar must take its count from here, read
    // after one more frame.
    Balance("UnlockedLands").Balance(3);
    Frame();
    EXPECT_EQ(progress->Opened(), 3);
    auto* text = progress->Object().GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Value(), "3/" + std::to_string(forSale));
}

// The book button's badge counts the dragon kinds raised.
TEST_F(HudPieces, TheBookButtonsBadgeCountsTheKindsRaised) {
    std::vector<UI_CurrentlyUnlocked*> all;
    for (engine::SceneObject* root : engine->GetScene().Roots()) root->GetComponentsInChildren(all, true);
    ASSERT_FALSE(all.empty());
    UI_CurrentlyUnlocked* badge = all.front();
    // The book button shows once the book has been opened.
    for (engine::Transform* t = &badge->GetTransform(); t; t = t->Parent()) t->Object().SetActive(true);
    ASSERT_TRUE(badge->Object().ActiveInHierarchy());
    auto* text = badge->Object().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Value(), "0");
    Dragons* dragons = MonoServices::Get<Dragons>();
    ASSERT_NE(dragons, nullptr);
    Dragon* sprout = dragons->Get(content.Assets().Find<DragonType>("Sprout"));
    ASSERT_NE(sprout, nullptr);
    sprout->Unlock();
    // No frame runs after the unlock, so the label has to change within the Unlock call itself.
    EXPECT_EQ(text->Value(), "1");
}

}  // namespace
