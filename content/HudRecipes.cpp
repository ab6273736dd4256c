#include "content/HudRecipes.h"

#include <functional>
#include <string>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/Text.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/WaitTime.h"
#include "game/economy/DiscludeResources.h"
#include "game/economy/ResourceType.h"
#include "game/flow/UI_JoystickTutorial.h"
#include "game/ui/UI_DefaultIntLabel.h"
#include "game/ui/UI_Gems.h"
#include "game/ui/UI_Keys.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_ResourceCounters.h"
#include "game/ui/UI_ResourceGain.h"
#include "game/ui/UI_ResourceGainAnimation.h"
#include "game/flow/UI_LandArrow.h"
#include "game/flow/UI_LevelGoal.h"
#include "game/flow/UI_LevelProgress.h"
#include "game/ui/UI_SliderIntLabel.h"
#include "game/ui/UI_Resources.h"
#include "game/ui/UI_SpecificResourceProvider.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 ENTRY_SIZE{150, 56};
constexpr float STRIP_TOP = -16;  // below the top edge of the screen
constexpr float STRIP_SPACING = 8;
constexpr Rgba WHITE{1, 1, 1, 1};
// Behind a counter: dark and nearly opaque, so the figure reads over any ground of any theme.
constexpr Rgba COUNTER_BACK{0.1f, 0.12f, 0.16f, 0.94f};

// With equal anchors the size is the rect's own size. With anchors apart it is added to the span
// between them, so a width of -56 across a 130 wide parent gives 74. It adds the RectTransform, so
// call it once per object.
engine::RectTransform& Rect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position = {}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Anchors(anchorMin, anchorMax);
    rect.SizeDelta(size);
    rect.AnchoredPosition(position);
    return rect;
}

// Pictures here are for show, so they are taken out of ray tests and leave touches to what lies
// behind them.
engine::Image& Picture(SceneObject& object, const std::string& sprite, Rgba color = WHITE) {
    auto& image = object.AddComponent<engine::Image>();
    image.Sprite(sprite);
    image.Color(color);
    image.RaycastTarget(false);
    return image;
}

// Puts the text and the integer label on the same object and joins them, so callers pass on the
// label and need not touch the text. The extra string is empty for balances and "+" for gains.
UI_DefaultIntLabel& Number(SceneObject& object, int size, const char* extra, Rgba color = WHITE,
                           engine::TextAlignment alignment = engine::TextAlignment::MiddleLeft) {
    auto& text = object.AddComponent<engine::Text>();
    text.FontSize(size);
    text.Color(color);
    text.Alignment(alignment);
    text.RaycastTarget(false);
    auto& label = object.AddComponent<UI_DefaultIntLabel>();
    label.SetText(&text);
    label.SetExtra(extra);
    return label;
}

// A counter of a currency at the top right: a background, an icon and the amount.
template <class Counter>
SceneObject& BuildCurrency(engine::Scene& scene, SceneObject& parent, const char* name, const char* icon, float down) {
    SceneObject& root = scene.CreateObject(name, &parent);
    Rect(root, {1, 1}, {1, 1}, {130, 50}, {-85, down});
    root.AddComponent<engine::ScreenKeepOut>();  // price tags fade rather than cover it
    Picture(root, "PriceTag", COUNTER_BACK);
    SceneObject& iconObject = scene.CreateObject("Icon", &root);
    Rect(iconObject, {0, 0.5f}, {0, 0.5f}, {36, 36}, {26, 0});
    Picture(iconObject, icon);
    SceneObject& amount = scene.CreateObject("Amount", &root);
    Rect(amount, {0, 0}, {1, 1}, {-56, 0}, {28, 0});
    root.AddComponent<Counter>().SetLabel(&Number(amount, 28, ""));
    return root;
}

}  // namespace

SceneObject& BuildResourceEntry(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                const ResourceType& kind) {
    const engine::AssetLibrary& assets = content.Assets();
    const std::string name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(RESOURCE_ENTRY_PREFIX + name, parent);
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, ENTRY_SIZE);
    // Price tags fade rather than cover a shown counter; a pooled one put away stops counting.
    root.AddComponent<engine::ScreenKeepOut>();
    auto& entry = root.AddComponent<UI_Resource>();
    entry.Limit(4);

    // The part that pops; the gain labels sit beside it so the pop does not shake them.
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    Rect(visuals, {0, 0}, {1, 1}, {0, 0}).Stretch();
    Picture(visuals, "PriceTag", COUNTER_BACK);
    SceneObject& icon = scene.CreateObject("Icon", &visuals);
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {28, 0});
    Picture(icon, name);
    SceneObject& balance = scene.CreateObject("Balance", &visuals);
    Rect(balance, {0, 0}, {1, 1}, {-60, 0}, {30, 0});
    auto& label = Number(balance, 28, "");

    SceneObject& gains = scene.CreateObject("Gains", &root);
    auto& gainHolder = Rect(gains, {0, 0}, {1, 1}, {0, 0});
    gainHolder.Stretch();

    auto& percentage = root.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& scale = visuals.AddComponent<PercentageBasedTransformScaleSetter>();
    scale.SetTransform(&visuals.GetTransform());
    auto& pop = root.AddComponent<UI_ResourceGainAnimation>();
    pop.SetPercentage(&percentage);
    pop.SetSetter(&scale);
    pop.SetDurationCurve(assets.Find<DurationCurve>("ResourcePop"));
    pop.SetFromTo(assets.Find<Vector3FromTo>("ResourcePopScale"));

    entry.SetType(&kind);
    entry.SetLabel(&label);
    // Particles fly into the icon.
    entry.SetAttraction(&icon.GetTransform());
    entry.SetAnimation(&pop);
    entry.SetWait(&root.AddComponent<WaitTime>());
    entry.SetGain(content.Template(RESOURCE_GAIN).PrototypeComponent<UI_ResourceGain>());
    entry.SetHolder(&gainHolder);
    entry.SetFromTo(assets.Find<Vector3FromTo>("ResourceGainPath"));
    entry.SetDefaultRight(true);
    return root;
}

// The label fills its holder and the setter moves the whole object. Only the timing curve is set
// here; the path, ResourceGainPath, is handed to the entry instead.
SceneObject& BuildResourceGain(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(RESOURCE_GAIN, parent);
    Rect(root, {0, 0}, {1, 1}, {0, 0}).Stretch();
    auto& label = Number(root, 26, "+", {1, 0.93f, 0.6f, 1}, engine::TextAlignment::MiddleCenter);
    auto& gain = root.AddComponent<UI_ResourceGain>();
    gain.Limit(16);
    auto& percentage = root.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& setter = root.AddComponent<PercentageBasedTransformPositionSetter>();
    setter.SetTransform(&root.GetTransform());
    gain.SetLabel(&label);
    gain.SetPercentage(&percentage);
    gain.SetSetter(&setter);
    gain.SetDurationCurve(content.Assets().Find<DurationCurve>("ResourceGain"));
    return root;
}

SceneObject& BuildResourceStrip(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Top", parent);
    Rect(root, {0, 0}, {1, 1}, {0, 0}).Stretch();
    root.AddComponent<engine::SafeArea>();  // clear of a notch and rounded corners

    SceneObject& strip = scene.CreateObject("ResourceStrip", &root);
    // Two columns at the top left, clear of the gem and key counters at the top right.
    auto& holder = Rect(strip, {0, 1}, {0, 1}, {2 * ENTRY_SIZE.x + STRIP_SPACING, 2 * ENTRY_SIZE.y + STRIP_SPACING},
                        {16, STRIP_TOP});
    holder.Pivot({0, 1});
    // The strip's whole room, shown entries or not: a tag pushed up to the screen's top edge would
    // read as a counter there.
    strip.AddComponent<engine::ScreenKeepOut>();
    auto& grid = strip.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(ENTRY_SIZE);
    grid.Spacing({STRIP_SPACING, STRIP_SPACING});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(2);
    auto& resources = strip.AddComponent<UI_Resources>();
    resources.SetHolder(&holder);
    resources.SetDiscludes(content.Assets().Find<DiscludeResources>("ResourceStrip"));
    resources.SetProvider(content.ResourceEntries());

    auto& specific = root.AddComponent<UI_SpecificResourceProvider>();
    specific.SetResources(&resources);
    root.AddComponent<UI_ResourceCounters>().SetProvider(&specific);

    BuildCurrency<UI_Gems>(scene, root, "Gems", "Gem", -41);
    BuildCurrency<UI_Keys>(scene, root, "Keys", "Key", -97);

    // The level's badge and goal, under the strip.
    SceneObject& goal = scene.CreateObject("Goal", &root);
    Rect(goal, {0, 1}, {0, 1}, {360, 44}, {16, STRIP_TOP - 2 * ENTRY_SIZE.y - 2 * STRIP_SPACING}).Pivot({0, 1});
    goal.AddComponent<engine::ScreenKeepOut>();
    Picture(goal, "PriceTag", COUNTER_BACK);
    SceneObject& badge = scene.CreateObject("Badge", &goal);
    // Wide enough for "Level 10" and up at the badge's size; the goal line starts after it.
    Rect(badge, {0, 0}, {0, 1}, {124, 0}, {70, 0});
    auto& badgeText = badge.AddComponent<engine::Text>();
    badgeText.FontSize(26);
    badgeText.Color({1, 0.86f, 0.4f, 1});
    badgeText.Alignment(engine::TextAlignment::MiddleCenter);
    badgeText.RaycastTarget(false);
    SceneObject& line = scene.CreateObject("Line", &goal);
    Rect(line, {0, 0}, {1, 1}, {-144, 0}, {66, 0});
    auto& lineText = line.AddComponent<engine::Text>();
    lineText.FontSize(22);
    lineText.Color(WHITE);
    lineText.Alignment(engine::TextAlignment::MiddleLeft);
    lineText.RaycastTarget(false);
    auto& levelGoal = goal.AddComponent<UI_LevelGoal>();
    levelGoal.SetBadge(&badgeText);
    levelGoal.SetGoal(&lineText);

    // Under the goal, the lands opened out of the level's lands for sale.
    SceneObject& progress = scene.CreateObject("Progress", &root);
    Rect(progress, {0, 1}, {0, 1}, {360, 26}, {16, STRIP_TOP - 2 * ENTRY_SIZE.y - 2 * STRIP_SPACING - 50})
        .Pivot({0, 1});
    progress.AddComponent<engine::ScreenKeepOut>();
    Picture(progress, "PriceTag", {0.1f, 0.12f, 0.16f, 0.7f});
    SceneObject& bar = scene.CreateObject("Bar", &progress);
    Rect(bar, {0, 0}, {1, 1}, {-110, -10}, {-50, 0});
    auto& fill = Picture(bar, "White", {0.45f, 0.8f, 0.35f, 1});
    SceneObject& count = scene.CreateObject("Count", &progress);
    Rect(count, {1, 0}, {1, 1}, {100, 0}, {-52, 0});
    auto& countText = count.AddComponent<engine::Text>();
    countText.FontSize(20);
    countText.Color(WHITE);
    countText.Alignment(engine::TextAlignment::MiddleCenter);
    countText.RaycastTarget(false);
    auto& slider = progress.AddComponent<UI_SliderIntLabel>();
    slider.SetImage(&fill);
    slider.SetText(&countText);
    auto& levelProgress = progress.AddComponent<UI_LevelProgress>();
    levelProgress.SetLabel(&slider);
    levelProgress.SetLands(content.UnlockedLands());

    // At the screen's edge, towards the next land the player can pay for, while it is off screen.
    SceneObject& pointer = scene.CreateObject("NextLand", &root);
    Rect(pointer, {0, 0}, {1, 1}, {0, 0}).Stretch();
    SceneObject& arrow = scene.CreateObject("Arrow", &pointer);
    auto& arrowRect = Rect(arrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64});
    Picture(arrow, "Arrow");
    auto& next = pointer.AddComponent<UI_LandArrow>();
    next.SetArrow(&arrowRect);
    next.SetPlacement(UI_LandArrow::Placement::AtScreenEdge);
    next.SetDistance(48);
    next.SetAffordableOnly(true);
    return root;
}

// The first steps' hint: an arrow by the player towards the cheapest land to pay for, and a
// caption low on the screen, clear of the tags.
SceneObject& BuildJoystickHint(ContentLibrary&, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("JoystickHint", parent);
    Rect(root, {0, 0}, {1, 1}, {0, 0}).Stretch();
    root.AddComponent<engine::SafeArea>();  // the caption clear of a home bar
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    Rect(visuals, {0, 0}, {1, 1}, {0, 0}).Stretch();
    SceneObject& caption = scene.CreateObject("Caption", &visuals);
    // Across the bottom of a phone held upright; on one turned sideways, in the bottom left
    // corner, so the map keeps the middle.
    auto& captionRect = Rect(caption, {0.5f, 0}, {0.5f, 0}, {520, 100}, {0, 70});
    caption.AddComponent<engine::LandscapeLayout>().Landscape({{0, 0}, {0, 0}, {0, 0}, {460, 100}, {16, 16}});
    Picture(caption, "PriceTag", COUNTER_BACK);
    caption.AddComponent<engine::ScreenKeepOut>();
    auto& text = caption.AddComponent<engine::Text>();
    text.Value("Drag to move\nStand on a gold pad to buy");
    text.FontSize(32);
    text.Color(WHITE);
    text.Alignment(engine::TextAlignment::MiddleCenter);
    text.RaycastTarget(false);
    SceneObject& arrow = scene.CreateObject("Arrow", &visuals);
    auto& arrowRect = Rect(arrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84});
    Picture(arrow, "Arrow");
    auto& pointer = visuals.AddComponent<UI_LandArrow>();
    pointer.SetArrow(&arrowRect);
    pointer.SetPlacement(UI_LandArrow::Placement::AroundPlayer);
    pointer.SetDistance(95);
    auto& tutorial = root.AddComponent<UI_JoystickTutorial>();
    tutorial.SetVisuals(&visuals);
    tutorial.SetCaption(&captionRect);
    return root;
}

void RegisterHudRecipes(ContentLibrary& content) {
    AddRecipe(content, RESOURCE_GAIN, BuildResourceGain);
    for (const ResourceType* kind : content.Assets().Folder<ResourceType>("Resources")) {
        if (kind == content.UnlockedLands()) continue;
        AddRecipe(content, RESOURCE_ENTRY_PREFIX + kind->engine::DataAsset::Name(), BuildResourceEntry,
                  std::cref(*kind));
    }
}

}  // namespace Hatchvale::Content
