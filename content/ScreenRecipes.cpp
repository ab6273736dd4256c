#include "content/ScreenRecipes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/HudRecipes.h"
#include "content/Recipes.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldPanel.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/audio/Audio.h"
#include "game/ui/UI_ButtonVolumeResponse.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/economy/ResourceType.h"
#include "game/ui/UI_Accumulation.h"
#include "game/ui/UI_AccumulationHolder.h"
#include "game/ui/UI_AccumulationProvider.h"
#include "game/ui/UI_Accumulator.h"
#include "game/ui/UI_Book.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ButtonTransformScaleAnimationResponse.h"
#include "game/ui/UI_CurrentAccumulation.h"
#include "game/ui/UI_CurrentAccumulationProvider.h"
#include "game/ui/UI_Dragon.h"
#include "game/ui/UI_DragonProvider.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_EvolutionPhase.h"
#include "game/ui/UI_EvolutionProvider.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_EvolutionsHolder.h"
#include "game/ui/UI_ResourceGain.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_Unlocks.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "game/ui/UI_UnlocksProvider.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Rgba WHITE{1, 1, 1, 1};
constexpr Rgba GOLDEN{1, 0.93f, 0.6f, 1};
constexpr Rgba SHADE{0.04f, 0.06f, 0.1f, 0.8f};
constexpr Rgba PANEL{0.13f, 0.16f, 0.22f, 0.97f};
constexpr Rgba SLOT{0.2f, 0.24f, 0.32f, 1};
constexpr Rgba LOCKED{0.07f, 0.08f, 0.1f, 1};
constexpr Vec2 EVOLUTION_ENTRY{440, 120};
constexpr Vec2 BOOK_LINE{320, 52};
constexpr Vec2 NEST_LINE{150, 48};
constexpr int GRID_COLUMNS = 4;
// The grid's cells are sized for the report's own scale: four of them fit across a 450-wide
// screen at this scale, whatever the screen's shape.
constexpr float GRID_SCALE = 0.55f;

// Each kind's colour on the screens, by name; an unknown kind is drawn white.
Rgba KindColor(const std::string& name) {
    static const std::pair<const char*, Rgba> COLORS[] = {
        {"Ember", {1, 0.45f, 0.25f, 1}},   {"Inferno", {0.9f, 0.2f, 0.15f, 1}}, {"Sprout", {0.5f, 0.9f, 0.35f, 1}},
        {"Grove", {0.2f, 0.65f, 0.3f, 1}}, {"Pebble", {0.7f, 0.7f, 0.72f, 1}},  {"Boulder", {0.55f, 0.5f, 0.45f, 1}},
        {"Glimmer", {0.45f, 0.9f, 1, 1}},  {"Prism", {0.75f, 0.5f, 1, 1}}};
    for (const auto& [kind, color] : COLORS)
        if (name == kind) return color;
    return WHITE;
}

engine::RectTransform& Rect(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 size, Vec2 position = {}) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Anchors(anchorMin, anchorMax);
    rect.SizeDelta(size);
    rect.AnchoredPosition(position);
    return rect;
}

engine::RectTransform& Fill(SceneObject& object) {
    auto& rect = Rect(object, {0, 0}, {1, 1}, {0, 0});
    rect.Stretch();
    return rect;
}

engine::Image& Picture(SceneObject& object, const std::string& sprite, Rgba color, bool raycast = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.Sprite(sprite);
    image.Color(color);
    image.RaycastTarget(raycast);
    return image;
}

engine::Text& Words(SceneObject& object, std::string_view value, int size, Rgba color = WHITE,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
    auto& text = object.AddComponent<engine::Text>();
    text.Value(value);
    text.FontSize(size);
    text.Color(color);
    text.Alignment(alignment);
    text.RaycastTarget(false);
    return text;
}

SceneObject& Child(engine::Scene& scene, SceneObject& parent, const char* name) { return scene.CreateObject(name, &parent); }

// A pressable button with the game's press animation and pop sound.
UI_Button& Button(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, const char* name, std::string_view caption,
                  Vec2 anchor, Vec2 size, Vec2 position, Rgba color) {
    SceneObject& object = Child(scene, parent, name);
    Rect(object, anchor, anchor, size, position);
    Picture(object, "Button", color, true);
    SceneObject& label = Child(scene, object, "Caption");
    Fill(label);
    Words(label, caption, 36);
    auto& percentage = object.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& scale = object.AddComponent<PercentageBasedTransformScaleSetter>();
    scale.SetTransform(&object.GetTransform());
    auto& response = object.AddComponent<UI_ButtonTransformScaleAnimationResponse>();
    response.SetPercentage(&percentage);
    response.SetSetter(&scale);
    response.SetCurveDuration(content.Assets().Find<DurationCurve>("ButtonPress"));
    response.SetDownSettings(content.Assets().Find<Vector3FromTo>("ButtonDown"));
    response.SetUpSettings(content.Assets().Find<Vector3FromTo>("ButtonUp"));
    auto& button = object.AddComponent<UI_Button>();
    button.SetAnimation(&response);
    object.AddComponent<UI_ButtonDownVolumeResponse>().SetAudio(content.Template(POP_SOUND).PrototypeComponent<Audio>());
    return button;
}

// A dragon's picture: its kind's colour when unlocked, a dark shape with a question mark when not.
void DragonLook(engine::Scene& scene, SceneObject& parent, const DragonType* kind, SceneObject*& locked, SceneObject*& unlocked,
                int nameSize) {
    const std::string name = kind ? kind->Name() : std::string("?");
    locked = &Child(scene, parent, "Locked");
    Fill(*locked);
    SceneObject& shape = Child(scene, *locked, "Shape");
    Rect(shape, {0.5f, 1}, {0.5f, 1}, {0, 0}).Anchors({0.15f, 0.25f}, {0.85f, 0.98f});
    Picture(shape, "DragonPortrait", LOCKED);
    SceneObject& mark = Child(scene, *locked, "Mark");
    Rect(mark, {0, 0}, {1, 0.3f}, {0, 0});
    Words(mark, "?", nameSize, {0.6f, 0.62f, 0.7f, 1});

    unlocked = &Child(scene, parent, "Unlocked");
    Fill(*unlocked);
    SceneObject& picture = Child(scene, *unlocked, "Picture");
    Rect(picture, {0.5f, 1}, {0.5f, 1}, {0, 0}).Anchors({0.15f, 0.25f}, {0.85f, 0.98f});
    Picture(picture, "DragonPortrait", KindColor(name));
    SceneObject& caption = Child(scene, *unlocked, "Name");
    Rect(caption, {0, 0}, {1, 0.3f}, {0, 0});
    Words(caption, name, nameSize, GOLDEN);
}

UI_EvolutionPhase& EvolutionSlot(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, const char* name,
                                 const DragonType* kind, float left, float right) {
    SceneObject& object = Child(scene, parent, name);
    Rect(object, {0, 0}, {1, 1}, {0, 0}).Anchors({left, 0.04f}, {right, 0.96f});
    Picture(object, "PriceTag", SLOT);
    auto& slot = object.AddComponent<UI_EvolutionPhase>();
    SceneObject* locked = nullptr;
    SceneObject* unlocked = nullptr;
    DragonLook(scene, object, kind, locked, unlocked, 24);
    auto& percentage = object.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& setter = object.AddComponent<PercentageBasedTransformScaleSetter>();
    setter.SetTransform(&object.GetTransform());
    // The sparks of a first unlock.
    auto& emitter = Child(scene, object, "Sparks").AddComponent<engine::ParticleEmitter>();
    emitter.MaxParticles(24);
    emitter.Bursts({{0, 24}});
    emitter.Duration(0.1f);
    emitter.Looping(false);
    emitter.PlayOnAwake(false);
    emitter.StartLifetime(0.7f);
    emitter.StartSpeed(2.5f);
    emitter.StartSize(0.2f);
    emitter.StartColor(GOLDEN);
    slot.SetLocked(locked);
    slot.SetUnlocked(unlocked);
    slot.SetPercentage(&percentage);
    slot.SetSetter(&setter);
    slot.SetParticles({&emitter});
    slot.SetDurationCurve(content.PopUpCurve());
    slot.SetFromTo(content.PopUpScale());
    return slot;
}

SceneObject& BuildEvolutionEntry(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                 const DragonEvolutionSettings& line) {
    SceneObject& root = scene.CreateObject(EVOLUTION_ENTRY_PREFIX + line.engine::DataAsset::Name(), parent);
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, EVOLUTION_ENTRY);
    auto& entry = root.AddComponent<UI_Evolution>();
    entry.Limit(8);
    entry.SetBaby(&EvolutionSlot(content, scene, root, "Baby", line.Baby, 0.02f, 0.42f));
    SceneObject& arrow = Child(scene, root, "Arrow");
    Rect(arrow, {0, 0}, {1, 1}, {0, 0}).Anchors({0.42f, 0}, {0.58f, 1});
    Words(arrow, ">", 44, GOLDEN);
    entry.SetAdult(&EvolutionSlot(content, scene, root, "Adult", line.Adult, 0.58f, 0.98f));
    return root;
}

// The dark screen behind a panel and the panel itself. A blocking shade keeps touches off the
// game; the book's does not, since walking away from the book building is what closes it.
SceneObject& Panel(engine::Scene& scene, SceneObject& visuals, Vec2 size, bool blocking) {
    Picture(visuals, "White", SHADE, blocking);
    SceneObject& panel = Child(scene, visuals, "Panel");
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    Picture(panel, "PriceTag", PANEL);
    return panel;
}

// A provider kept by the library under `name`, refilled at every build: its values are
// prototypes of the scene being built.
template <class Provider>
const Provider* Keep(ContentLibrary& content, const std::string& name, std::vector<typename Provider::Group> groups) {
    Provider& kept = content.Kept<Provider>(name);
    kept.Groups(std::move(groups));
    return &kept;
}

template <class Provider, class Value, class Key>
const Provider* ProviderOf(ContentLibrary& content, const std::string& name, const std::vector<const Key*>& keys,
                           const char* prefix) {
    std::vector<typename Provider::Group> groups;
    for (const Key* key : keys) {
        const engine::Template* made = content.Templates().Find(prefix + key->engine::DataAsset::Name());
        if (!made) continue;
        typename Provider::Group group;
        group.Key = key;
        group.Value = made->template PrototypeComponent<Value>();
        groups.push_back(group);
    }
    return Keep<Provider>(content, name, std::move(groups));
}

const std::vector<const DragonType*>& Kinds(ContentLibrary& content) { return content.Assets().Folder<DragonType>("Dragons"); }
const std::vector<const ResourceType*>& ResourceKinds(ContentLibrary& content) {
    return content.Assets().Folder<ResourceType>("Resources");
}

SceneObject& BuildBookLine(ContentLibrary&, engine::Scene& scene, SceneObject* parent, const ResourceType& kind) {
    const std::string name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(BOOK_LINE_PREFIX + name, parent);
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, BOOK_LINE);
    auto& line = root.AddComponent<UI_Accumulation>();
    line.Limit(16);
    Picture(root, "PriceTag", SLOT);
    SceneObject& icon = Child(scene, root, "Icon");
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {40, 40}, {30, 0});
    Picture(icon, name, WHITE);
    SceneObject& text = Child(scene, root, "Amount");
    Rect(text, {0, 0}, {1, 1}, {-70, 0}, {35, 0});
    line.SetText(&Words(text, "", 30, WHITE, engine::TextAlignment::MiddleLeft));
    return root;
}

SceneObject& BuildBookPage(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const DragonType& kind) {
    SceneObject& root = scene.CreateObject(BOOK_PAGE_PREFIX + kind.engine::DataAsset::Name(), parent);
    Fill(root);
    auto& page = root.AddComponent<UI_Dragon>();
    page.Limit(2);
    SceneObject& picture = Child(scene, root, "Picture");
    Rect(picture, {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, -105});
    Picture(picture, "DragonPortrait", KindColor(kind.Name()));
    SceneObject& name = Child(scene, root, "Name");
    Rect(name, {0, 1}, {1, 1}, {0, 50}, {0, -228});
    Words(name, kind.Name(), 40, GOLDEN);
    SceneObject& count = Child(scene, root, "Count");
    Rect(count, {0, 1}, {1, 1}, {0, 40}, {0, -274});
    page.SetText(&Words(count, "You Have: 0", 30));
    SceneObject& produces = Child(scene, root, "Produces");
    Rect(produces, {0, 1}, {1, 1}, {0, 34}, {0, -316});
    Words(produces, "Produces", 26, {0.7f, 0.75f, 0.85f, 1});
    SceneObject& lines = Child(scene, root, "Lines");
    auto& linesRect = Rect(lines, {0.5f, 1}, {0.5f, 1}, {BOOK_LINE.x, 3 * BOOK_LINE.y + 16}, {0, -342});
    linesRect.Pivot({0.5f, 1});
    auto& grid = lines.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(BOOK_LINE);
    grid.Spacing({0, 8});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(1);
    auto& holder = lines.AddComponent<UI_AccumulationHolder>();
    holder.SetProvider(ProviderOf<UI_AccumulationProvider, UI_Accumulation>(content, "BookLines", ResourceKinds(content),
                                                                            BOOK_LINE_PREFIX));
    page.SetHolder(&holder);
    return root;
}

SceneObject& BuildNestLine(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const ResourceType& kind) {
    const std::string name = kind.engine::DataAsset::Name();
    SceneObject& root = scene.CreateObject(NEST_LINE_PREFIX + name, parent);
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, NEST_LINE);
    auto& line = root.AddComponent<UI_CurrentAccumulation>();
    line.Limit(32);
    SceneObject& visuals = Child(scene, root, "Visuals");
    Fill(visuals);
    Picture(visuals, "PriceTag", {0.1f, 0.12f, 0.16f, 0.85f});
    SceneObject& icon = Child(scene, visuals, "Icon");
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {36, 36}, {26, 0});
    Picture(icon, name, WHITE);
    SceneObject& text = Child(scene, visuals, "Amount");
    Rect(text, {0, 0}, {1, 1}, {-52, 0}, {26, 0});
    line.SetText(&Words(text, "", 26, WHITE, engine::TextAlignment::MiddleLeft));
    SceneObject& gains = Child(scene, root, "Gains");
    line.SetHolder(&Fill(gains));
    line.SetGain(content.Template(RESOURCE_GAIN).PrototypeComponent<UI_ResourceGain>());
    line.SetFromTo(content.Assets().Find<Vector3FromTo>("ResourceGainPath"));
    return root;
}

SceneObject& BuildUnlockCell(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const DragonType& kind) {
    SceneObject& root = scene.CreateObject(UNLOCK_CELL_PREFIX + kind.engine::DataAsset::Name(), parent);
    Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150});
    auto& cell = root.AddComponent<UI_Unlock>();
    cell.Limit(2);
    Picture(root, "PriceTag", SLOT);
    SceneObject* locked = nullptr;
    SceneObject* unlocked = nullptr;
    DragonLook(scene, root, &kind, locked, unlocked, 30);
    auto& percentage = root.AddComponent<PercentageAnimation>();
    percentage.SetDeltaTime(content.GameClock());
    auto& setter = root.AddComponent<PercentageBasedTransformScaleSetter>();
    setter.SetTransform(&root.GetTransform());
    cell.SetLocked(locked);
    cell.SetUnlocked(unlocked);
    cell.SetPercentage(&percentage);
    cell.SetSetter(&setter);
    cell.SetDurationCurve(content.PopUpCurve());
    cell.SetFromTo(content.PopUpScale());
    return root;
}

}  // namespace

SceneObject& BuildEvolutionsScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(EVOLUTIONS_SCREEN, parent);
    Fill(root);
    auto& screen = root.AddComponent<UI_Evolutions>();
    SceneObject& visuals = Child(scene, root, "Visuals");
    Fill(visuals);
    SceneObject& panel = Panel(scene, visuals, {480, 780}, true);
    SceneObject& title = Child(scene, panel, "Title");
    Rect(title, {0, 1}, {1, 1}, {0, 60}, {0, -48});
    Words(title, "New Dragon!", 44, GOLDEN);
    SceneObject& counter = Child(scene, panel, "Counter");
    Rect(counter, {0, 1}, {1, 1}, {0, 36}, {0, -96});
    auto& counterText = Words(counter, "0/0 Dragons Unlocked", 26);

    SceneObject& list = Child(scene, panel, "List");
    auto& listRect = Rect(list, {0.5f, 1}, {0.5f, 1}, {EVOLUTION_ENTRY.x, 4 * EVOLUTION_ENTRY.y + 30}, {0, -124});
    listRect.Pivot({0.5f, 1});
    auto& grid = list.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(EVOLUTION_ENTRY);
    grid.Spacing({0, 10});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(1);
    auto& holder = list.AddComponent<UI_EvolutionsHolder>();
    holder.SetText(&counterText);
    std::vector<const DragonEvolutionSettings*> lines = content.Assets().Folder<DragonEvolutionSettings>("Evolutions");
    holder.SetProvider(ProviderOf<UI_EvolutionProvider, UI_Evolution>(content, "EvolutionEntries", lines, EVOLUTION_ENTRY_PREFIX));

    UI_Button& close = Button(content, scene, panel, "Close", "Close", {0.5f, 0}, {260, 88}, {0, 70}, {0.35f, 0.75f, 0.35f, 1});
    screen.SetHolder(&holder);
    screen.SetVisuals(&visuals);
    screen.SetButton(&close);
    screen.SetAudio(content.Template(UNLOCK_SOUND).PrototypeComponent<Audio>());
    visuals.SetActive(false);
    return root;
}

SceneObject& BuildBookScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(BOOK_SCREEN, parent);
    Fill(root);
    auto& book = root.AddComponent<UI_Book>();

    // The button that opens the book again, below the currency counters, once it was opened.
    UI_Button& open = Button(content, scene, root, "BookButton", "Book", {1, 1}, {120, 64}, {-85, -160}, {0.8f, 0.3f, 0.3f, 1});
    open.Object().SetActive(false);

    SceneObject& visuals = Child(scene, root, "Visuals");
    Fill(visuals);
    SceneObject& panel = Panel(scene, visuals, {480, 760}, false);
    SceneObject& title = Child(scene, panel, "Title");
    Rect(title, {0, 1}, {1, 1}, {0, 60}, {0, -44});
    Words(title, "Dragon Book", 44, GOLDEN);
    SceneObject& counter = Child(scene, panel, "Counter");
    Rect(counter, {0, 1}, {1, 1}, {0, 36}, {0, -90});
    auto& counterText = Words(counter, "0/0 Dragons Unlocked", 26);
    SceneObject& pages = Child(scene, panel, "Pages");
    auto& pagesRect = Rect(pages, {0.5f, 1}, {0.5f, 1}, {420, 520}, {0, -112});
    pagesRect.Pivot({0.5f, 1});

    UI_Button& previous = Button(content, scene, panel, "Previous", "<", {0, 0}, {90, 88}, {70, 70}, {0.3f, 0.45f, 0.8f, 1});
    UI_Button& next = Button(content, scene, panel, "Next", ">", {1, 0}, {90, 88}, {-70, 70}, {0.3f, 0.45f, 0.8f, 1});
    UI_Button& close = Button(content, scene, panel, "Close", "Close", {0.5f, 0}, {200, 88}, {0, 70}, {0.35f, 0.75f, 0.35f, 1});

    book.SetVisuals(&visuals);
    book.SetExit(&close);
    book.SetOpen(&open);
    book.SetNext(&next);
    book.SetPrevious(&previous);
    book.SetParent(&pagesRect);
    book.SetText(&counterText);
    book.SetProvider(ProviderOf<UI_DragonProvider, UI_Dragon>(content, "BookPages", Kinds(content), BOOK_PAGE_PREFIX));
    visuals.SetActive(false);
    return root;
}

UI_UnlocksHolder& BuildUnlocksGrid(ContentLibrary& content, engine::Scene& scene, SceneObject& visuals) {
    SceneObject& area = Child(scene, visuals, "Unlocks");
    Rect(area, {0.5f, 0.5f}, {0.5f, 0.5f}, {GRID_COLUMNS * 200 + 3 * 12, 2 * 200 + 12}, {0, 40});
    area.AddComponent<UI_Unlocks>();
    area.GetTransform().LocalScale({GRID_SCALE, GRID_SCALE, 1});
    auto& grid = area.AddComponent<engine::GridLayoutGroup>();
    grid.Spacing({12, 12});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(GRID_COLUMNS);
    auto& holder = area.AddComponent<UI_UnlocksHolder>();
    holder.SetLayout(&grid);
    holder.SetIPadSize(150);
    holder.SetProvider(ProviderOf<UI_UnlocksProvider, UI_Unlock>(content, "UnlockCells", Kinds(content), UNLOCK_CELL_PREFIX));
    return holder;
}

const UI_CurrentAccumulationProvider* NestLines(ContentLibrary& content) {
    return ProviderOf<UI_CurrentAccumulationProvider, UI_CurrentAccumulation>(content, "NestLines", ResourceKinds(content),
                                                                              NEST_LINE_PREFIX);
}

UI_Accumulator& BuildNestPanel(ContentLibrary& content, engine::Scene& scene, SceneObject& nest, SceneObject& anchor) {
    SceneObject& panel = Child(scene, nest, "NestPanel");
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.Mode(engine::RenderMode::WorldSpace);
    panel.AddComponent<engine::CanvasScaler>();
    Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {NEST_LINE.x, 2 * NEST_LINE.y + 6});
    panel.AddComponent<engine::WorldPanel>().Target(&anchor);
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    grid.CellSize(NEST_LINE);
    grid.Spacing({0, 6});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(1);
    auto& accumulator = panel.AddComponent<UI_Accumulator>();
    // The world panel already keeps the canvas square to the screen.
    accumulator.SetLookAt(false);
    accumulator.SetProvider(NestLines(content));
    return accumulator;
}

void RegisterScreenRecipes(ContentLibrary& content) {
    AddRecipe(content, EVOLUTIONS_SCREEN, BuildEvolutionsScreen);
    AddRecipe(content, BOOK_SCREEN, BuildBookScreen);
    for (const DragonEvolutionSettings* line : content.Assets().Folder<DragonEvolutionSettings>("Evolutions"))
        AddRecipe(content, EVOLUTION_ENTRY_PREFIX + line->engine::DataAsset::Name(), BuildEvolutionEntry, std::cref(*line));
    for (const DragonType* kind : Kinds(content)) {
        const std::string name = kind->engine::DataAsset::Name();
        AddRecipe(content, BOOK_PAGE_PREFIX + name, BuildBookPage, std::cref(*kind));
        AddRecipe(content, UNLOCK_CELL_PREFIX + name, BuildUnlockCell, std::cref(*kind));
    }
    for (const ResourceType* kind : ResourceKinds(content)) {
        if (kind == content.UnlockedLands()) continue;
        const std::string name = kind->engine::DataAsset::Name();
        AddRecipe(content, NEST_LINE_PREFIX + name, BuildNestLine, std::cref(*kind));
        AddRecipe(content, BOOK_LINE_PREFIX + name, BuildBookLine, std::cref(*kind));
    }
}

}  // namespace Hatchvale::Content
