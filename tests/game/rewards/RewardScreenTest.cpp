/*
 * Exercises the reward screen from the chests on the board to the keys that open them. Build()
 * creates gem templates, a chest prototype and a scene that joins the board, the slots, the
 * best-reward slot and the buttons. Tests then set up the board and the keys, call Prepare() to
 * fill the slots, and tap chests or step frames. Wallet, preferences and services are reached
 * through shared access points, so the screen and the test see the same state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/RectTransformScalePopup.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/core/MonoServices.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/RewardVisuals.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_BestReward.h"
#include "game/rewards/UI_GemReward.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "game/rewards/UI_RewardHolder.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/rewards/UI_ScalePopupInOrder.h"
#include "game/ui/UI_Button.h"
#include "tests/kit/InstantPress.h"
#include "tests/kit/Frames.h"
#include "tests/kit/LogCapture.h"

namespace {

using namespace Hatchvale;
constexpr float FRAME = 1.0f / 60;

using kit::InstantPress;

// Press and release follow each other with no frame between them. The buttons here use
// InstantPress, so a test can check the outcome on its next line.
void Tap(UI_Button& button) {
    engine::PointerEventData data;
    button.OnPointerDown(data);
    button.OnPointerUp(data);
}

// The least reward screen: a board of gem templates, `slots` chest slots and the best-reward slot,
// each element a pooled chest with its closed and open looks.
struct RewardScreenTest : ::testing::Test {
    // Makes one template for each range, while the number of slots is set separately, so a board
    // can be shorter than its screen. Call it once, before touching any of the pointers below,
    // which are null until then.
    void Build(const std::vector<IntRange>& ranges, int slots = Rewards::SLOTS) {
        for (IntRange r : ranges) {
            // Held through unique_ptr so that a template keeps its address while the vector grows;
            // the rewards and the visuals are given raw pointers to them.
            auto& t = *templates.emplace_back(std::make_unique<GemReward>());
            t.MinMax(r);
        }
        element = std::make_unique<engine::Template>(
            "Chest", [](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
                engine::SceneObject& root = s.CreateObject("Chest", p);
                root.AddComponent<engine::RectTransform>();
                auto& ui = root.AddComponent<UI_GemReward>();
                // The closed look must be created first and the open one second, because Open()
                // tells them apart by child index.
                engine::SceneObject& chest = s.CreateObject("Closed", &root);
                engine::SceneObject& open = s.CreateObject("Open", &root);
                auto& button = chest.AddComponent<UI_Button>();
                button.SetAnimation(&chest.AddComponent<InstantPress>());
                ui.SetChestObject(&chest);
                ui.SetRewardObject(&open);
                ui.SetText(&open.AddComponent<engine::Text>());
                ui.SetButton(&button);
                ui.SetAmountToWait(0);
                return root;
            });
        engine::Scene& scene = engine.GetScene();
        engine::Scene::BuildScope build(scene);
        scene.CreateObject("Services").AddComponent<SaveManager>();
        rewards = &scene.CreateObject("Rewards").AddComponent<Rewards>();
        std::vector<const Reward*> awards;
        for (const auto& t : templates) awards.push_back(t.get());
        rewards->SetAwards(std::move(awards));
        // One group, keyed by the first template, has to serve the whole board, as every award
        // here is a gem reward.
        visuals.SetGroups({{templates.front().get(), element->PrototypeComponent<UI_GemReward>()}});

        engine::SceneObject& root = scene.CreateObject("Screen");
        root.AddComponent<engine::RectTransform>();
        screen = &root.AddComponent<UI_Rewards>();
        keys = &scene.CreateObject("Keys", &root);
        engine::SceneObject& nextObject = scene.CreateObject("Next", &root);
        next = &nextObject.AddComponent<UI_Button>();
        next->SetAnimation(&nextObject.AddComponent<InstantPress>());
        processor = &root.AddComponent<UI_KeyUsedProcessor>();
        auto& holder = scene.CreateObject("Slots", &root).AddComponent<UI_RewardsHolder>();
        for (int i = 0; i < slots; ++i) {
            engine::SceneObject& slot = scene.CreateObject("Slot" + std::to_string(i), &holder.Object());
            auto& popup = slot.AddComponent<RectTransformScalePopup>();
            // Collected in slot order, which is the order in which the animation shows them.
            popups.push_back(&popup);
            slot.AddComponent<UI_RewardHolder>().SetTransform(&slot.AddComponent<engine::RectTransform>());
        }
        engine::SceneObject& bestObject = scene.CreateObject("Best", &root);
        best = &bestObject.AddComponent<UI_BestReward>();
        best->SetTransform(&bestObject.AddComponent<engine::RectTransform>());
        holder.SetVisuals(visuals);
        holder.SetBestReward(best);
        animation = &root.AddComponent<UI_ScalePopupInOrder>();
        // A single popup lasts 0.1 s, whereas the 0.5 s given to the animation below is the gap
        // between one slot and the next.
        settings.Duration = 0.1f;
        animation->SetPopups(popups);
        animation->SetDuration(0.5f);
        animation->SetSettings(&settings);
        screen->SetHolder(&holder);
        screen->SetProcessor(processor);
        screen->SetAnimation(animation);
        screen->SetKeys(keys);
        // Only the first of the three buttons is wired, as these tests use no other.
        screen->SetButtons(next, nullptr, nullptr);
        holderOf = &holder;
    }
    // Valid only after Prepare() and for a slot that holds a chest, since the pointer from Shown()
    // is followed unchecked. The cast holds because the prototype makes nothing but UI_GemReward.
    UI_GemReward& Element(int slot) const {
        return static_cast<UI_GemReward&>(*holderOf->Slots()[static_cast<std::size_t>(slot)]->Shown());
    }
    // Needs the open look on and the closed look off, so a chest showing both or neither does not
    // count as open.
    static bool Open(const UI_GemReward& e) {
        return e.Object().GetTransform().Child(1).Object().ActiveSelf() &&
               !e.Object().GetTransform().Child(0).Object().ActiveSelf();
    }
    void Frames(int n) { kit::Frames(engine, n, FRAME); }

    std::vector<std::unique_ptr<GemReward>> templates;
    std::unique_ptr<engine::Template> element;
    RewardVisuals visuals;
    Vector3AnimationSettings settings;
    // Declared after the templates, the prototype, the visuals and the settings, and therefore
    // destroyed before them. Scene objects hold pointers to those, so the order matters.
    engine::Engine engine;
    Rewards* rewards = nullptr;
    UI_Rewards* screen = nullptr;
    UI_RewardsHolder* holderOf = nullptr;
    UI_BestReward* best = nullptr;
    UI_KeyUsedProcessor* processor = nullptr;
    UI_ScalePopupInOrder* animation = nullptr;
    engine::SceneObject* keys = nullptr;
    UI_Button* next = nullptr;
    std::vector<RectTransformScalePopup*> popups;
};

// Gives each range room for one amount only, with the upper bound exclusive: 5 becomes {5, 6},
// which can yield just 5. This keeps the richest chest predictable.
std::vector<IntRange> Fixed(const std::vector<int>& amounts) {
    std::vector<IntRange> out;
    for (int a : amounts) out.push_back({a, a + 1});
    return out;
}

TEST_F(RewardScreenTest, TheBestSlotShowsTheLaterOfTheRichestChestsOpenAndDeaf) {
    Build(Fixed({5, 9, 9, 2, 1, 1, 1, 1, 1}));
    // Authored order, so the board's slots are the templates' order.
    for (int i = 0; i < 9; ++i) engine.Preferences().SetInt("RewardIndex" + std::to_string(i), i);
    for (auto& r : rewards->Awards()) r->Restart();
    ASSERT_NE(UI_BestReward::Best(rewards->Awards()), nullptr);
    // The amount 9 stands at indices 1 and 2, and the tie goes to the later one.
    EXPECT_EQ(UI_BestReward::Best(rewards->Awards()), rewards->Awards()[2].get());
    screen->Prepare();
    auto& shown = static_cast<UI_GemReward&>(*best->Shown());
    EXPECT_EQ(shown.Shown(), rewards->Awards()[2].get());
    EXPECT_TRUE(shown.StartOpened());
    EXPECT_TRUE(Open(shown));
    // With a key in hand, an unchanged count shows that the tap was ignored; with none, it would
    // show nothing.
    Wallet::Get<Keys>().Add(1);
    Tap(*shown.Button());
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 1) << "the best-reward slot spends no key";
    EXPECT_FALSE(rewards->Awards()[2]->Claimed());
}

TEST_F(RewardScreenTest, TapsSpendKeysUntilNoneAreLeftAndTheNextButtonComesAtOnce) {
    Build(Fixed({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    rewards->Initialize();
    Wallet::Get<Keys>().Add(2);
    screen->Prepare();
    // Nine slots start 0.5 s apart, so the last one starts at 4 s and is done at about 4.1 s. Five
    // seconds cover them all.
    Frames(60 * 5);  // every chest has popped up
    EXPECT_TRUE(keys->ActiveSelf());
    EXPECT_FALSE(next->Object().ActiveSelf());

    Tap(*Element(0).Button());
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 1);
    EXPECT_TRUE(keys->ActiveSelf()) << "Handle() with a key left changes nothing";
    EXPECT_FALSE(next->Object().ActiveSelf());
    // The second tap on slot 0 finds it already open, so the last key is left for slot 4.
    Tap(*Element(0).Button());
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 1) << "an opened chest spends no key";

    Tap(*Element(4).Button());
    EXPECT_EQ(Wallet::Get<Keys>().Amount(), 0);
    EXPECT_FALSE(keys->ActiveSelf()) << "Handle() with none left hides the keys";
    EXPECT_TRUE(next->Object().ActiveSelf());
    Tap(*Element(6).Button());  // no key: locked
    EXPECT_FALSE(rewards->Awards()[6]->Claimed());

    Frames(1);
    screen->Prepare();  // prepared again: the two opened ones show open, the others closed
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Open(Element(i)), i == 0 || i == 4) << i;
    // Preparing hides the button again even though no key is left.
    EXPECT_FALSE(next->Object().ActiveSelf());
}

TEST_F(RewardScreenTest, TheSlotsPopUpInOrderADurationApart) {
    Build(Fixed({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    screen->Prepare();
    // Counts the slots whose objects are active; a slot stays inactive until its turn comes.
    auto shown = [&] {
        int n = 0;
        for (auto* p : popups) n += p->Object().ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1) << "the first pops at once";
    Frames(31);  // just past 0.5 s
    EXPECT_EQ(shown(), 2);
    // Now 61 frames, or about 1.02 s, have passed, just beyond the third slot's start at 1 s. The
    // 240 that follow go well past the ninth, which starts at 4 s.
    Frames(30);
    EXPECT_EQ(shown(), 3);
    Frames(60 * 4);
    EXPECT_EQ(shown(), 9);
}

TEST_F(RewardScreenTest, ABoardShorterThanTheSlotsLeavesTheLastSlotsEmpty) {
    // Created before Build() so that it also catches warnings raised during setup. The whole list
    // is compared, so a second warning would fail the test too.
    Hatchvale::Testing::LogCapture log;
    Build(Fixed({1, 2, 3, 4, 5, 6, 7, 8}), 9);
    rewards->Initialize();
    screen->Prepare();
    EXPECT_EQ(log.warnings, std::vector<std::string>{"The Number Of Rewards Is Not Equal To 9. Must Fix."});
    for (int i = 0; i < 8; ++i) EXPECT_NE(holderOf->Slots()[static_cast<std::size_t>(i)]->Shown(), nullptr);
    // Eight awards fill slots 0 to 7 and the ninth stays null, so Element(8) must not be called
    // here. The best-reward slot is still filled.
    EXPECT_EQ(holderOf->Slots()[8]->Shown(), nullptr);
    EXPECT_NE(best->Shown(), nullptr);
}

}  // namespace

namespace {

TEST_F(RewardScreenTest, TheAdFlagWritesItselfBackWithTheBoard) {
    Build(Fixed({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    rewards->Initialize();
    MonoServices::Get<SaveManager>()->Clear();
    // The default of -1 separates a flag written as 0 from one that is missing after the wipe. The
    // loop below asks the same of the nine board indices.
    EXPECT_EQ(engine.Preferences().GetInt(UI_KeyUsedProcessor::ADD_SEEN_NAME, -1), 0);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(engine.Preferences().HasKey("RewardIndex" + std::to_string(i))) << i;
}

}  // namespace
