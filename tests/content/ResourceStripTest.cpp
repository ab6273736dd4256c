#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/harvest/ResourceCounters.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_Resources.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedResourceStrip : Testing::MainSceneGame {
    UI_Resources* Strip() { return engine->GetScene().FindFirstActive<UI_Resources>(); }
    // The entries on show, by kind name, with the number each shows.
    std::vector<std::pair<std::string, std::string>> Shown() {
        std::vector<std::pair<std::string, std::string>> shown;
        UI_Resources* strip = Strip();
        if (!strip) return shown;
        std::vector<UI_Resource*> entries;
        strip->Object().GetComponentsInChildren(entries, false);
        for (UI_Resource* entry : entries) {
            const engine::Text* balance = nullptr;
            std::vector<engine::Text*> texts;
            entry->Object().GetComponentsInChildren(texts, false);
            for (engine::Text* text : texts)
                if (text->Object().Name() == "Balance") balance = text;
            shown.emplace_back(entry->Type()->engine::DataAsset::Name(), balance ? balance->Value() : "(none)");
        }
        return shown;
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST_F(ShippedResourceStrip, ShowsTheStartingWoodAndFollowsEveryBalanceChange) {
    Frame();
    EXPECT_EQ(Shown(), (Entries{{"Wood", "20"}})) << "only kinds above zero; never the unlocked lands";

    Balance("Wood").Balance(35);
    Balance("Stone").Balance(4);
    Frame();
    // In the order of the kinds, not of arrival: Stone before Wood.
    EXPECT_EQ(Shown(), (Entries{{"Stone", "4"}, {"Wood", "35"}}));

    Balance("Wood").Balance(0);
    Frame();
    EXPECT_EQ(Shown(), (Entries{{"Stone", "4"}}));

    // Back from the pool, and a later kind in between: each takes its kind's place again.
    Balance("Gold").Balance(2);
    Balance("Wood").Balance(7);
    Balance("Crystal").Balance(1);
    Frame();
    EXPECT_EQ(Shown(), (Entries{{"Crystal", "1"}, {"Gold", "2"}, {"Stone", "4"}, {"Wood", "7"}}));
}

TEST_F(ShippedResourceStrip, AHarvestShowsOnTheWoodEntry) {
    ASSERT_NE(PlayerAtTheTree(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Balance("Wood").Balance() > 20; }, 20));
    Frame();
    EXPECT_EQ(Shown(), (Entries{{"Wood", std::to_string(Balance("Wood").Balance())}}));
}

// The particles fly to the strip through the counters: a shown entry is a counter whose point lies
// in front of the camera, right over the entry on the screen.
TEST_F(ShippedResourceStrip, TheEntriesAreTheParticlesCounters) {
    Frame();
    IResourceCounter* wood = ResourceCounters::Get(Kind("Wood"));
    ASSERT_NE(wood, nullptr);
    EXPECT_TRUE(wood->Showing());
    ASSERT_NE(Strip(), nullptr);
    UI_Resource* entry = Strip()->Get(Kind("Wood"));
    ASSERT_NE(entry, nullptr);
    const engine::Vec3 icon = entry->Attraction()->Position();
    ASSERT_NE(engine::Camera::Main(), nullptr);
    const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(wood->AttractionPosition());
    EXPECT_NEAR(onScreen.x, icon.x, 1.0f);
    EXPECT_NEAR(onScreen.y, icon.y, 1.0f);
    EXPECT_GT(onScreen.z, 0.0f);

    IResourceCounter* stone = ResourceCounters::Get(Kind("Stone"));
    ASSERT_NE(stone, nullptr);
    EXPECT_FALSE(stone->Showing()) << "no stone yet, so no entry for its bursts";
    Balance("Stone").Balance(3);
    EXPECT_TRUE(stone->Showing());
}

}  // namespace
