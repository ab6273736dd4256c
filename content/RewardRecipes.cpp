/*
 * Builds the object trees behind the chests: the pooled chest element, the board with its dealer,
 * the reward screen and the button that opens it. Each builder creates its objects first, then
 * hands their components to one another by address. BuildRewards and BuildRewardScreen have to run
 * before BuildChestButton, which takes both results by reference. The screen reaches the chest
 * only through the GEM_CHEST template, so RegisterRewardRecipes has to have put it in the library
 * by then.
 */
#include "content/RewardRecipes.h"

#include <string>
#include <vector>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/PickupRecipes.h"
#include "content/Recipes.h"
#include "content/UiParts.h"
#include "game/core/DeltaTime.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/RectTransformScalePopup.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/audio/Audio.h"
#include "game/core/WaitTime.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/RewardDealer.h"
#include "game/rewards/RewardVisuals.h"
#include "game/rewards/Rewards.h"
#include "game/rewards/UI_BestReward.h"
#include "game/rewards/UI_GemReward.h"
#include "game/rewards/UI_KeyUsedProcessor.h"
#include "game/rewards/UI_RewardHolder.h"
#include "game/rewards/UI_Rewards.h"
#include "game/rewards/UI_RewardsButton.h"
#include "game/rewards/UI_RewardsHolder.h"
#include "game/rewards/UI_ScalePopupInOrder.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_DefaultIntLabel.h"
#include "game/ui/UI_Keys.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float SLOT = 140;
constexpr float SLOT_SPACING = 18;
// Nine slots plus the best reward make ten, which leaves two spare chests for the overlap.
constexpr int CHESTS_IN_PLAY = 12;  // nine slots, the best reward and the reveal's overlap
constexpr float REVEAL_DELAY = 0.45f;
constexpr float POPUP_STEP = 0.06f;

// Closed, shaking at a locked tap, and thrown open. The looks follow the chest and reward objects;
// the graph keeps the triggers so a chest reacts the same way on every screen.
const engine::AnimatorController& ChestGraph() {
    using Mode = engine::AnimatorConditionMode;
    // Static because each chest's animator is given the graph's address, and all chests share this
    // one copy. In "shake" the open trigger is listed ahead of the unconditional return to
    // "closed", so a chest can still be opened in mid-shake. "open" has no transitions, so nothing
    // in the graph closes a chest again.
    static const engine::AnimatorController graph{
        {{UI_GemReward::LOCKED_TRIGGER, engine::AnimatorParameterType::Trigger},
         {UI_GemReward::OPEN_TRIGGER, engine::AnimatorParameterType::Trigger}},
        {{"closed", "closed", 1, true,
          {{"open", {{UI_GemReward::OPEN_TRIGGER, Mode::If}}}, {"shake", {{UI_GemReward::LOCKED_TRIGGER, Mode::If}}}}},
         {"shake", "shake", 0.3f, false, {{"open", {{UI_GemReward::OPEN_TRIGGER, Mode::If}}}, {"closed", {}, 1}}},
         {"open", "open", 1, true, {}}},
        {},
        "closed"};
    return graph;
}

// The board's reward templates, and one visuals group per kind.
std::vector<const Reward*> Templates(ContentLibrary& content) {
    // Copies the folder's entries, in the folder's order, into the vector of const pointers that
    // SetAwards is given.
    auto found = content.Assets().Folder<Reward>(REWARDS_FOLDER);
    return {found.begin(), found.end()};
}

}  // namespace

SceneObject& BuildGemChest(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(GEM_CHEST, parent);
    UiFill(root);
    auto& chest = root.AddComponent<UI_GemReward>();
    chest.Limit(CHESTS_IN_PLAY);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.Controller(&ChestGraph());

    // This button's object is the closed look as well as the tap target: it is passed below as
    // both the chest object and the button. It gets the unscaled time asset, like the buttons of
    // the reward screen.
    UI_Button& button = UiButton(content, scene, root, "Closed", {0.5f, 0.5f}, {SLOT, SLOT}, {}, "Chest", engine::Rgba{1, 1, 1, 1}, "",
                                 content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
    SceneObject& open = scene.CreateObject("Opened", &root);
    UiFill(open);
    UiPicture(open, "ChestOpen");
    SceneObject& gem = scene.CreateObject("Gem", &open);
    UiRect(gem, {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {-22, 24});
    UiPicture(gem, "Gem");
    SceneObject& amount = scene.CreateObject("Amount", &open);
    UiRect(amount, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 44}, {26, 24});
    auto& text = UiLabel(amount, "0", 34, UI_GOLD);

    chest.SetAnimator(&animator);
    chest.SetText(&text);
    chest.SetRewardObject(&open);
    chest.SetChestObject(&button.Object());
    chest.SetButton(&button);
    chest.SetWait(&root.AddComponent<WaitTime>());
    // These are components of the sound templates' prototypes, so no sound objects are added under
    // the chest.
    chest.SetSounds(content.Template(POP_SOUND).PrototypeComponent<Audio>(),
                    content.Template(UNLOCK_SOUND).PrototypeComponent<Audio>(),
                    content.Template(PICKUP_SOUND).PrototypeComponent<Audio>());
    chest.SetAmountToWait(REVEAL_DELAY);
    // A chest starts closed: "Closed" stays active while the opened look, with its gem and amount,
    // is hidden once everything in it is wired.
    open.SetActive(false);
    return root;
}

Rewards& BuildRewards(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Rewards", parent);
    auto& rewards = root.AddComponent<Rewards>();
    rewards.SetAwards(Templates(content));
    // The dealer sits on the same object as the board it points to, so the two share one lifetime.
    root.AddComponent<RewardDealer>().SetRewards(&rewards);
    return rewards;
}

UI_Rewards& BuildRewardScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    const DeltaTime* unscaled = content.Assets().Find<DeltaTime>("UnscaledDeltaTime");
    SceneObject& root = scene.CreateObject("RewardScreen", parent);
    UiFill(root);
    auto& screen = root.AddComponent<UI_Rewards>();
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    UiPicture(visuals, "White", UI_SHADE, true);  // catches taps: nothing behind it is pressed
    SceneObject& title = scene.CreateObject("Title", &visuals);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {480, 70}, {0, -90});
    UiLabel(title, "Open the chests!", 44, UI_GOLD);

    // The best chest of the board, shown open above the board.
    SceneObject& bestFrame = scene.CreateObject("BestFrame", &visuals);
    UiRect(bestFrame, {0.5f, 1}, {0.5f, 1}, {300, 170}, {0, -215});
    UiPicture(bestFrame, "PriceTag", UI_PANEL);
    SceneObject& bestLabel = scene.CreateObject("BestLabel", &bestFrame);
    UiRect(bestLabel, {0, 0.5f}, {0, 0.5f}, {120, 40}, {70, 0});
    UiLabel(bestLabel, "Best", 32, UI_GOLD);
    SceneObject& bestSlot = scene.CreateObject("Best", &bestFrame);
    // The slot has the size of a board cell, so a chest fills the same area here as it does on the
    // board.
    auto& bestRect = UiRect(bestSlot, {1, 0.5f}, {1, 0.5f}, {SLOT, SLOT}, {-90, 0});
    auto& best = bestSlot.AddComponent<UI_BestReward>();
    best.SetTransform(&bestRect);

    SceneObject& board = scene.CreateObject("Board", &visuals);
    // Three cells and two gaps: 3 * 140 + 2 * 18 = 456 units each way. The column count is fixed
    // at three, so more slots would add rows: twelve would need 4 * 140 + 3 * 18 = 614 units of
    // height and run past this rect.
    UiRect(board, {0.5f, 0.5f}, {0.5f, 0.5f}, {3 * SLOT + 2 * SLOT_SPACING, 3 * SLOT + 2 * SLOT_SPACING}, {0, -40});
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize({SLOT, SLOT});
    grid.Spacing({SLOT_SPACING, SLOT_SPACING});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(3);
    auto& holder = board.AddComponent<UI_RewardsHolder>();
    std::vector<RectTransformScalePopup*> popups;
    for (int i = 0; i < Rewards::SLOTS; ++i) {
        SceneObject& slot = scene.CreateObject("Slot" + std::to_string(i), &board);
        auto& rect = UiRect(slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {SLOT, SLOT});
        slot.AddComponent<UI_RewardHolder>().SetTransform(&rect);
        // Collected in slot order, which is the order UI_ScalePopupInOrder receives below. The
        // pointers do not own the popups; those belong to the slot objects.
        popups.push_back(&slot.AddComponent<RectTransformScalePopup>());
    }
    holder.SetBestReward(&best);
    // One kind of reward so far: gems, shown by the chest element.
    static const GemReward gems;
    RewardVisuals kinds;
    // The prototype is asked for its UI_Reward, which is the UI_GemReward that BuildGemChest puts
    // on the chest's root. A new kind of reward needs its own pair here.
    kinds.SetGroups({{&gems, content.Template(GEM_CHEST).PrototypeComponent<UI_Reward>()}});
    holder.SetVisuals(std::move(kinds));

    // The keys left, and the buttons that lead on.
    SceneObject& keys = scene.CreateObject("Keys", &visuals);
    UiRect(keys, {0.5f, 0}, {0.5f, 0}, {200, 64}, {0, 150});
    UiPicture(keys, "PriceTag", UI_PANEL);
    SceneObject& keyIcon = scene.CreateObject("Icon", &keys);
    UiRect(keyIcon, {0, 0.5f}, {0, 0.5f}, {44, 44}, {36, 0});
    UiPicture(keyIcon, "Key");
    SceneObject& keyCount = scene.CreateObject("Count", &keys);
    // Stretched over the 200 unit wide panel, then narrowed by 70 and shifted right by 35, the
    // label runs from 70 to 200. That clears the 44 unit icon centred at 36, which ends at 58.
    UiRect(keyCount, {0, 0}, {1, 1}, {-70, 0}, {35, 0});
    auto& keyLabel = keyCount.AddComponent<UI_DefaultIntLabel>();
    keyLabel.SetText(&UiLabel(keyCount, "", 34, UI_WHITE, engine::TextAlignment::MiddleLeft));
    keyLabel.SetExtra("x ");
    keys.AddComponent<UI_Keys>().SetLabel(&keyLabel);
    // Next has the same anchor and offset as the key counter, so the two would cover each other if
    // shown together. The screen is given both.
    UI_Button& next = UiButton(content, scene, visuals, "Next", {0.5f, 0}, {300, 96}, {0, 150}, "Button", UI_GREEN, "Continue", unscaled);
    UI_Button& close = UiButton(content, scene, visuals, "Close", {1, 1}, {72, 72}, {-50, -50}, "Button", {0.8f, 0.3f, 0.3f, 1}, "X", unscaled);

    auto& processor = root.AddComponent<UI_KeyUsedProcessor>();
    processor.SetAdSeenSound(content.Template(REPORT_SOUND).PrototypeComponent<Audio>());
    auto& animation = root.AddComponent<UI_ScalePopupInOrder>();
    // Needs the complete list, so it comes after the slot loop.
    animation.SetPopups(popups);
    animation.SetDuration(POPUP_STEP);
    animation.SetSettings(content.Assets().Find<Vector3AnimationSettings>("RewardPopup"));

    screen.SetHolder(&holder);
    screen.SetProcessor(&processor);
    screen.SetAnimation(&animation);
    screen.SetKeys(&keys);
    // This screen has only the first of the three buttons; the other two are passed as null.
    screen.SetButtons(&next, nullptr, nullptr);
    screen.SetVisuals(&visuals);
    screen.SetCloseButton(&close);
    // Hides the child and not the root, so the screen, the key processor and the popup animation
    // stay on an active object while nothing is drawn.
    visuals.SetActive(false);
    return screen;
}

SceneObject& BuildChestButton(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, UI_Rewards& screen, Rewards& rewards) {
    SceneObject& root = scene.CreateObject("ChestButton", parent);
    UiFill(root);
    UI_Button& button = UiButton(content, scene, root, "Chest", {1, 1}, {96, 96}, {-70, -250}, "Chest", engine::Rgba{1, 1, 1, 1}, "", nullptr);
    // The offer sits on the root while its visuals are the button's object, so hiding the button
    // leaves this component's own object active. It keeps the addresses of the screen and the
    // board, and both have to outlive it.
    auto& offer = root.AddComponent<UI_RewardsButton>();
    offer.SetButton(&button);
    offer.SetVisuals(&button.Object());
    offer.SetScreen(&screen);
    offer.SetRewards(&rewards);
    return root;
}

void RegisterRewardRecipes(ContentLibrary& content) {
    // Only the chest becomes a template. The other builders are called directly, as they return a
    // component or need extra arguments.
    AddRecipe(content, GEM_CHEST, BuildGemChest);
}

}  // namespace Hatchvale::Content
