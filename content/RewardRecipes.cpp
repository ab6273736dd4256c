/*
 * Builds the chest rewards: the gem chest, the holder of the awards, the board screen and the
 * button that leads to it. Each builder creates its objects under the given parent and joins their
 * components through setters. BuildRewardScreen takes its chest, as a prototype, from the template
 * that RegisterRewardRecipes adds. BuildChestButton needs the results of both BuildRewards and
 * BuildRewardScreen, so it comes last. The screen's layout rests on shared constants, with a
 * second placement sideways for the parts that move.
 */
#include "content/RewardRecipes.h"

#include <optional>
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
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/RectTransformScalePopup.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/audio/Audio.h"
#include "game/core/WaitTime.h"
#include "game/rewards/GemReward.h"
#include "game/rewards/UI_GemFlight.h"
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
#include "game/ui/UI_Gems.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float SLOT = 140;
constexpr float SLOT_SPACING = 18;
constexpr int CHESTS_IN_PLAY = 12;  // nine slots, the best reward and the reveal's overlap
constexpr float REVEAL_DELAY = 0.45f;
constexpr float POPUP_STEP = 0.06f;
constexpr int GEM_FLYERS = 12;
// The board's panel upright and held sideways, the centre of its left column sideways, and its
// edges. Its best chest's frame is wider sideways, where the column has the room. The chests sit
// inside their frame with a margin and the frame keeps a gap from the best chest's card, so the
// nine read as one board and the best one as apart from it.
constexpr float CHESTS = 3 * SLOT + 2 * SLOT_SPACING;
constexpr float BOARD_MARGIN = 12;
// Three slots of 140 and two gaps of 18 make 456, and a margin of 12 on both sides makes 480. The
// grid is padded by the same margin, so its cells fill the board exactly.
constexpr float BOARD = CHESTS + 2 * BOARD_MARGIN;
constexpr float EDGE = 16;
constexpr float GAP = 20;
constexpr float LEFT_COLUMN = EDGE + 240;
constexpr float BUTTONS_UP = EDGE + 48;
constexpr Vec2 UPRIGHT{BOARD + 24, 936};
// The left column takes 512 and the two gaps 40, so the board starts at 552; its own 480 and the
// edge of 16 bring the width to 1048. The height of 520 leaves 20 above and below the board.
constexpr Vec2 SIDEWAYS{2 * LEFT_COLUMN + 2 * GAP + BOARD + EDGE, 520};
// Upright, the best chest's card and the board below it.
constexpr float BEST_DOWN = 228;
constexpr float BEST_HEIGHT = 170;
// 228 + 85 + 20 + 240 = 573 down to the board's centre. Its lower edge is then at 813 of the
// panel's 936, which leaves 123 for the bottom row, whose tallest button reaches 112 up.
constexpr float BOARD_DOWN = BEST_DOWN + BEST_HEIGHT / 2 + GAP + BOARD / 2;
constexpr engine::Rgba UI_SLOT{0.16f, 0.19f, 0.25f, 1};

// Where a rectangle of the board's panel stands on a screen held sideways: anchored at `anchor`
// of the panel, `position` from it, its size as authored.
void Place(engine::RectTransform& rect, Vec2 anchor, Vec2 position, std::optional<Vec2> size = {}) {
    // The pivot and, unless `size` is given, the size are read from the rectangle now, so UiRect
    // must have set them before this call.
    rect.Object().AddComponent<engine::LandscapeLayout>().Landscape(
        {anchor, anchor, rect.Pivot(), size.value_or(rect.SizeDelta()), position});
}

// Closed, shaking at a locked tap, and thrown open. The looks follow the chest and reward objects;
// the graph keeps the triggers so a chest reacts the same way on every screen.
const engine::AnimatorController& ChestGraph() {
    using Mode = engine::AnimatorConditionMode;
    // Built once, on the first call, and shared: the animators are given its address, so it has to
    // outlive the chests. The open trigger works from both closed and shake, so a locked chest
    // that is still shaking can open. Shake falls back to closed without a trigger, and open has
    // no way out, so an opened chest stays open.
    static const engine::AnimatorController graph{
        {{UI_GemReward::LOCKED_TRIGGER, engine::AnimatorParameterType::Trigger},
         {UI_GemReward::OPEN_TRIGGER, engine::AnimatorParameterType::Trigger}},
        {{"closed",
          "closed",
          1,
          true,
          {{"open", {{UI_GemReward::OPEN_TRIGGER, Mode::If}}}, {"shake", {{UI_GemReward::LOCKED_TRIGGER, Mode::If}}}}},
         {"shake", "shake", 0.3f, false, {{"open", {{UI_GemReward::OPEN_TRIGGER, Mode::If}}}, {"closed", {}, 1}}},
         {"open", "open", 1, true, {}}},
        {},
        "closed"};
    return graph;
}

// The board's reward templates, and one visuals group per kind.
std::vector<const Reward*> Templates(ContentLibrary& content) {
    auto found = content.Assets().Folder<Reward>(REWARDS_FOLDER);
    return {found.begin(), found.end()};
}

}  // namespace

// The root holds two looks: a closed chest that is itself the button, and an opened one with a gem
// and an amount. UI_GemReward sits on the root and gets pointers to both, so hiding either look
// leaves the component in place.
SceneObject& BuildGemChest(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(GEM_CHEST, parent);
    UiFill(root);
    auto& chest = root.AddComponent<UI_GemReward>();
    chest.Limit(CHESTS_IN_PLAY);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.Controller(&ChestGraph());

    UI_Button& button = UiButton(content, scene, root, "Closed", {0.5f, 0.5f}, {SLOT, SLOT}, {}, "Chest",
                                 engine::Rgba{1, 1, 1, 1}, "", content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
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
    // These are the templates' prototype components, not sounds built for this chest, so the three
    // sound templates have to be available when a chest is built.
    chest.SetSounds(content.Template(POP_SOUND).PrototypeComponent<Audio>(),
                    content.Template(UNLOCK_SOUND).PrototypeComponent<Audio>(),
                    content.Template(PICKUP_SOUND).PrototypeComponent<Audio>());
    chest.SetAmountToWait(REVEAL_DELAY);
    open.SetActive(false);
    return root;
}

// Returns the component and not the object, since BuildChestButton wants the Rewards itself. The
// dealer sits on the same object as the Rewards it points to.
Rewards& BuildRewards(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Rewards", parent);
    auto& rewards = root.AddComponent<Rewards>();
    rewards.SetAwards(Templates(content));
    root.AddComponent<RewardDealer>().SetRewards(&rewards);
    return rewards;
}

// The logic sits on the root and what is seen sits under Visuals, so hiding Visuals leaves
// UI_Rewards, the key processor and the popup animation active.
UI_Rewards& BuildRewardScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    const DeltaTime* unscaled = content.Assets().Find<DeltaTime>("UnscaledDeltaTime");
    SceneObject& root = scene.CreateObject("RewardScreen", parent);
    UiFill(root);
    auto& screen = root.AddComponent<UI_Rewards>();
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    UiPicture(visuals, "White", UI_SHADE, true);  // catches taps: nothing behind it is pressed
    // The board's panel, in the safe area: upright, everything in one column; held sideways, the
    // title, the best chest and the buttons on the left and the nine chests on the right.
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, visuals));
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, UPRIGHT);
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    UiFitPanel(panel, UPRIGHT, {480, 480}, {SIDEWAYS.x, UPRIGHT.y + 120}).Around(UPRIGHT, SIDEWAYS);
    SceneObject& title = scene.CreateObject("Title", &panel);
    Place(UiRect(title, {0.5f, 1}, {0.5f, 1}, {480, 60}, {0, -104}), {0, 1}, {LEFT_COLUMN, -100});
    UiLabel(title, "Open the chests!", 44, UI_GOLD);

    // The best chest of the board, shown open above the board.
    SceneObject& bestFrame = scene.CreateObject("BestFrame", &panel);
    Place(UiRect(bestFrame, {0.5f, 1}, {0.5f, 1}, {300, BEST_HEIGHT}, {0, -BEST_DOWN}), {0, 1}, {LEFT_COLUMN, -224},
          Vec2{440, 186});
    UiPicture(bestFrame, "PriceTag", UI_SLOT);
    SceneObject& bestLabel = scene.CreateObject("BestLabel", &bestFrame);
    UiRect(bestLabel, {0, 0.5f}, {0, 0.5f}, {120, 40}, {70, 0});
    UiLabel(bestLabel, "Best", 32, UI_GOLD);
    SceneObject& bestSlot = scene.CreateObject("Best", &bestFrame);
    // The label hangs on the card's left edge and the slot on its right, so they only move apart
    // when the card grows from 300 to 440. At 300 the label ends at 130 and the slot starts at
    // 140.
    auto& bestRect = UiRect(bestSlot, {1, 0.5f}, {1, 0.5f}, {SLOT, SLOT}, {-90, 0});
    auto& best = bestSlot.AddComponent<UI_BestReward>();
    best.SetTransform(&bestRect);

    SceneObject& board = scene.CreateObject("Board", &panel);
    Place(UiRect(board, {0.5f, 1}, {0.5f, 1}, {BOARD, BOARD}, {0, -BOARD_DOWN}), {1, 0.5f}, {-EDGE - BOARD / 2, 0});
    UiPicture(board, "PriceTag", UI_SLOT);
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize({SLOT, SLOT});
    grid.Spacing({SLOT_SPACING, SLOT_SPACING});
    grid.Padding({BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN, BOARD_MARGIN});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(3);
    auto& holder = board.AddComponent<UI_RewardsHolder>();
    std::vector<RectTransformScalePopup*> popups;
    // The slots get a size but no position, as the grid lays them out. Their popups are gathered
    // in the same order, which is the order UI_ScalePopupInOrder receives below.
    for (int i = 0; i < Rewards::SLOTS; ++i) {
        SceneObject& slot = scene.CreateObject("Slot" + std::to_string(i), &board);
        auto& rect = UiRect(slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {SLOT, SLOT});
        slot.AddComponent<UI_RewardHolder>().SetTransform(&rect);
        popups.push_back(&slot.AddComponent<RectTransformScalePopup>());
    }
    holder.SetBestReward(&best);
    // One kind of reward so far: gems, shown by the chest element.
    static const GemReward gems;
    RewardVisuals kinds;
    // The group holds the address of `gems`, which is static so that it stays valid after this
    // function returns.
    kinds.SetGroups({{&gems, content.Template(GEM_CHEST).PrototypeComponent<UI_Reward>()}});
    holder.SetVisuals(std::move(kinds));

    // The keys left, and the buttons that lead on.
    SceneObject& keys = scene.CreateObject("Keys", &panel);
    // The keys, the Next button and the key offer with its refusal share this strip, centred 64
    // above the bottom, so they overlap if shown together.
    Place(UiRect(keys, {0.5f, 0}, {0.5f, 0}, {200, 64}, {0, BUTTONS_UP}), {0, 0}, {LEFT_COLUMN, BUTTONS_UP});
    UiPicture(keys, "PriceTag", UI_SLOT);
    SceneObject& keyIcon = scene.CreateObject("Icon", &keys);
    UiRect(keyIcon, {0, 0.5f}, {0, 0.5f}, {44, 44}, {36, 0});
    UiPicture(keyIcon, "Key");
    SceneObject& keyCount = scene.CreateObject("Count", &keys);
    UiRect(keyCount, {0, 0}, {1, 1}, {-70, 0}, {35, 0});
    auto& keyLabel = keyCount.AddComponent<UI_DefaultIntLabel>();
    keyLabel.SetText(&UiLabel(keyCount, "", 34, UI_WHITE, engine::TextAlignment::MiddleLeft));
    keyLabel.SetExtra("x ");
    keys.AddComponent<UI_Keys>().SetLabel(&keyLabel);
    UI_Button& next = UiButton(content, scene, panel, "Next", {0.5f, 0}, {300, 96}, {0, BUTTONS_UP}, "Button", UI_GREEN,
                               "Continue", unscaled);
    Place(*next.GetComponent<engine::RectTransform>(), {0, 0}, {LEFT_COLUMN, BUTTONS_UP});
    UI_Button& close = UiButton(content, scene, panel, "Close", {1, 1}, {72, 72}, {-50, -50}, "Button",
                                {0.8f, 0.3f, 0.3f, 1}, "X", unscaled);
    Place(*close.GetComponent<engine::RectTransform>(), {0, 1}, {LEFT_COLUMN + 190, -50});

    // The gems held, above the shade, and the layer an opened chest's gems fly on into it.
    SceneObject& held = scene.CreateObject("Gems", &panel);
    UiRect(held, {0, 1}, {0, 1}, {150, 56}, {95, -48});
    UiPicture(held, "PriceTag", UI_SLOT);
    SceneObject& gemIcon = scene.CreateObject("Icon", &held);
    auto& gemIconRect = UiRect(gemIcon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {30, 0});
    UiPicture(gemIcon, "Gem");
    SceneObject& gemCount = scene.CreateObject("Count", &held);
    UiRect(gemCount, {0, 0}, {1, 1}, {-60, 0}, {30, 0});
    auto& gemNumber = gemCount.AddComponent<UI_DefaultIntLabel>();
    gemNumber.SetText(&UiLabel(gemCount, "", 30, UI_WHITE, engine::TextAlignment::MiddleLeft));
    gemCount.AddComponent<UI_Gems>().SetLabel(&gemNumber);
    // A child of Visuals rather than of the panel, and made after it, so the layer covers the
    // whole screen and not just the panel.
    SceneObject& flightLayer = scene.CreateObject("GemFlight", &visuals);
    auto& layerRect = UiFill(flightLayer);
    auto& flight = flightLayer.AddComponent<UI_GemFlight>();
    flight.SetLayer(&layerRect);
    flight.SetTarget(&gemIconRect);
    flight.SetAudio(content.Template(PICKUP_SOUND).PrototypeComponent<Audio>());
    for (int i = 0; i < GEM_FLYERS; ++i) {
        SceneObject& flyer = scene.CreateObject("FlyingGem", &flightLayer);
        flight.AddPicture(&UiRect(flyer, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}));
        UiPicture(flyer, "Gem");
        flyer.SetActive(false);
    }
    screen.SetFlight(&flight);

    // Out of keys, once a board: one more key for gems, or on without it.
    UI_Button& offer = UiButton(content, scene, panel, "KeyOffer", {0.5f, 0}, {300, 84}, {80, BUTTONS_UP}, "Button",
                                UI_GREEN, "", unscaled);
    // About the column's centre the offer spans -70 to 230 and the refusal -240 to -100, leaving
    // 30 between them. Sideways the refusal thus starts at 16, the panel's edge.
    Place(*offer.GetComponent<engine::RectTransform>(), {0, 0}, {LEFT_COLUMN + 80, BUTTONS_UP});
    SceneObject& offerCaption = scene.CreateObject("Caption", &offer.Object());
    UiFill(offerCaption);
    // Caption and question take the price from the processor's own constant, so the text follows
    // when it changes.
    UiLabel(offerCaption, "Key for " + std::to_string(UI_KeyUsedProcessor::KEY_PRICE), 32, UI_WHITE);
    SceneObject& offerGem = scene.CreateObject("Gem", &offer.Object());
    UiRect(offerGem, {1, 0.5f}, {1, 0.5f}, {36, 36}, {-30, 0});
    UiPicture(offerGem, "Gem");
    SceneObject& question = scene.CreateObject("Question", &offer.Object());
    // The -80 undoes the offer's own shift of 80 and centres the question on the column. Its
    // centre is 52 above the button's top and half its height is 42, so 10 stay free between them.
    UiRect(question, {0.5f, 1}, {0.5f, 1}, {480, 84}, {-80, 52});
    UiPicture(question, "PriceTag", UI_PANEL);
    SceneObject& questionText = scene.CreateObject("Text", &question);
    UiFill(questionText);
    UiLabel(questionText,
            "Out of keys!\nOpen one more chest for " + std::to_string(UI_KeyUsedProcessor::KEY_PRICE) + " gems?", 28,
            UI_GOLD);
    UI_Button& decline = UiButton(content, scene, panel, "NoThanks", {0.5f, 0}, {140, 84}, {-170, BUTTONS_UP}, "Button",
                                  {0.5f, 0.52f, 0.58f, 1}, "No", unscaled);
    Place(*decline.GetComponent<engine::RectTransform>(), {0, 0}, {LEFT_COLUMN - 170, BUTTONS_UP});

    auto& processor = root.AddComponent<UI_KeyUsedProcessor>();
    offer.OnPressed.Subscribe(&processor, &UI_KeyUsedProcessor::Accept);
    decline.OnPressed.Subscribe(&processor, &UI_KeyUsedProcessor::Decline);
    processor.SetAdSeenSound(content.Template(REPORT_SOUND).PrototypeComponent<Audio>());
    auto& animation = root.AddComponent<UI_ScalePopupInOrder>();
    animation.SetPopups(popups);
    animation.SetDuration(POPUP_STEP);
    animation.SetSettings(content.Assets().Find<Vector3AnimationSettings>("RewardPopup"));

    screen.SetHolder(&holder);
    screen.SetProcessor(&processor);
    screen.SetAnimation(&animation);
    screen.SetKeys(&keys);
    // All three have the same type, so the compiler would not catch a swap: first the way on, then
    // accept, then decline.
    screen.SetButtons(&next, &offer, &decline);
    screen.SetVisuals(&visuals);
    screen.SetCloseButton(&close);
    visuals.SetActive(false);
    return screen;
}

// `screen` and `rewards` are handed on by pointer, so both must outlive this button. The component
// sits on the root and gets the button's object as its visuals, so the button can be hidden while
// the component stays active.
SceneObject& BuildChestButton(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, UI_Rewards& screen,
                              Rewards& rewards) {
    SceneObject& root = scene.CreateObject("ChestButton", parent);
    UiFill(root);
    UI_Button& button = UiButton(content, scene, root, "Chest", {1, 1}, {96, 96}, {-70, -250}, "Chest",
                                 engine::Rgba{1, 1, 1, 1}, "", nullptr);
    auto& offer = root.AddComponent<UI_RewardsButton>();
    offer.SetButton(&button);
    offer.SetVisuals(&button.Object());
    offer.SetScreen(&screen);
    offer.SetRewards(&rewards);
    return root;
}

// Only the chest becomes a template: the other builders return components or need further
// arguments, so they do not have a recipe's shape.
void RegisterRewardRecipes(ContentLibrary& content) { AddRecipe(content, GEM_CHEST, BuildGemChest); }

}  // namespace Hatchvale::Content
