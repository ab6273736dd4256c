// A restart over a save with balances: no frame shows a fresh save. Every frame is either under
// the full cover or shows the saved balances, from the very first one on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Gems.h"
#include "game/economy/IResource.h"
#include "game/economy/Keys.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/economy/Wallet.h"
#include "game/flow/UI_Fader.h"
#include "game/ui/UI_Resource.h"
#include "tests/content/StoreFileRuns.h"

namespace Hatchvale::Testing {
namespace {

struct RestartFirstFrames : StoreFileRuns {
    // What the HUD's counters say: each shown resource entry by kind, and the two currencies.
    static std::map<std::string, std::string> Counters(Run& run) {
        std::map<std::string, std::string> said;
        std::vector<UI_Resource*> entries;
        run.engine->GetScene().FindAllActive(entries);
        for (UI_Resource* entry : entries)
            for (engine::Text* text : entry->Object().GetComponentsInChildren<engine::Text>(false))
                if (text->Object().Name() == "Balance" && entry->Type()) said[entry->Type()->Name()] = text->Value();
        std::vector<engine::Text*> texts;
        run.engine->GetScene().FindAllActive(texts);
        for (engine::Text* text : texts)
            if (text->Object().Name() == "Amount" && text->Object().GetTransform().Parent())
                said[text->Object().GetTransform().Parent()->Object().Name()] = text->Value();
        return said;
    }
    static bool Covered(Run& run) {
        UI_Fader* fader = run.engine->GetScene().FindFirstActive<UI_Fader>();
        const engine::Image* cover = fader ? fader->Object().GetComponent<engine::Image>() : nullptr;
        return cover && cover->Object().ActiveInHierarchy() && cover->Color().a >= 0.99f;
    }
};

TEST_F(RestartFirstFrames, EveryFrameIsCoveredOrShowsTheSavedBalances) {
    const ResourceType* wood = content.Assets().Find<ResourceType>("Wood");
    const ResourceType* stone = content.Assets().Find<ResourceType>("Stone");
    ASSERT_TRUE(wood && stone);
    {
        Run first(content, store);
        ASSERT_TRUE(first.FramesUntil([] { return Run::Playing(); }, 2));
        Resources* resources = MonoServices::Get<Resources>();
        ASSERT_NE(resources, nullptr);
        resources->Get(wood)->Balance(57);
        resources->Get(stone)->Balance(13);
        Wallet::Get<Gems>().Add(33);
        Wallet::Get<Keys>().Add(2);
        first.Frame();
        // The fresh save would say otherwise.
        const auto fresh = Counters(first);
        ASSERT_EQ(fresh.at("Wood"), "57");
    }
    const std::map<std::string, std::string> saved = {{"Wood", "57"}, {"Stone", "13"}, {"Gems", "33"}, {"Keys", "2"}};
    Run again(content, store);
    // Built but not yet stepped: what a window would draw first.
    EXPECT_TRUE(Covered(again));
    int seen = 0;
    for (int frame = 0; frame < 150; ++frame) {
        again.Frame();
        if (Covered(again)) continue;
        ++seen;
        const auto counters = Counters(again);
        for (const auto& [name, value] : saved) {
            const auto shown = counters.find(name);
            ASSERT_NE(shown, counters.end()) << name << " missing at frame " << frame;
            ASSERT_EQ(shown->second, value) << name << " at frame " << frame;
        }
    }
    EXPECT_GT(seen, 60);  // the cover lifted and play showed
}

}  // namespace
}  // namespace Hatchvale::Testing
