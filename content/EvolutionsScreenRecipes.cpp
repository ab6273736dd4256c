/*
 * Builds the evolutions screen and the entries it lists, and registers both as named recipes. An
 * entry is two dragon slots with an arrow between them, made from one evolution line; the screen
 * is a panel whose list is served by a provider. Registration and provider both take their lines
 * from EvolutionLines and their names from EVOLUTION_ENTRY_PREFIX, so the two have to change
 * together.
 */
#include "content/EvolutionsScreenRecipes.h"

#include <functional>
#include <string>
#include <vector>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/DragonScreenParts.h"
#include "content/SoundRecipes.h"
#include "content/UiParts.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PanelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/Audio.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Evolution.h"
#include "game/ui/UI_EvolutionPhase.h"
#include "game/ui/UI_EvolutionProvider.h"
#include "game/ui/UI_Evolutions.h"
#include "game/ui/UI_EvolutionsHolder.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;

namespace {

// The entry's card, the list's rectangle and the grid's cells share this size, so a change here
// moves all three together.
constexpr Vec2 EVOLUTION_ENTRY{430, 116};
constexpr float ENTRY_GAP = 10;
constexpr engine::Rgba ENTRY_FACE{0.16f, 0.19f, 0.26f, 1};
// The title and the count above the list, the close button below it, and the panel's edges.
constexpr float LIST_TOP = 92;
constexpr float BELOW_LIST = 100;
constexpr float SIDES = 32;

const std::vector<const DragonEvolutionSettings*>& EvolutionLines(ContentLibrary& content) {
    return content.Assets().Folder<DragonEvolutionSettings>("Evolutions");
}

// The baby's or the adult's half of an entry, between `left` and `right` of its width.
UI_EvolutionPhase& EvolutionSlot(ContentLibrary& content, engine::Scene& scene, SceneObject& parent, const char* name,
                                 const DragonType* kind, float left, float right) {
    SceneObject& object = scene.CreateObject(name, &parent);
    // The anchors replace the full stretch, and the zero size leaves the slot exactly their span:
    // for the baby, 0.02 to 0.42 of a 430 wide card is 172 across.
    UiRect(object, {0, 0}, {1, 1}, {0, 0}).Anchors({left, 0.04f}, {right, 0.96f});
    UiPicture(object, "PriceTag", DRAGON_SLOT);
    auto& slot = object.AddComponent<UI_EvolutionPhase>();
    AddDragonPopUp(content, scene, object, slot.Look(), kind, 24);
    // The sparks of a first unlock.
    auto& emitter = scene.CreateObject("Sparks", &object).AddComponent<engine::ParticleEmitter>();
    // The cap equals the burst's 24 particles; a lower one would cut the burst short. With looping
    // and play on awake off, the sparks wait until something plays them.
    emitter.MaxParticles(24);
    emitter.Bursts({{0, 24}});
    emitter.Duration(0.1f);
    emitter.Looping(false);
    emitter.PlayOnAwake(false);
    emitter.StartLifetime(0.7f);
    emitter.StartSpeed(2.5f);
    emitter.StartSize(0.2f);
    emitter.StartColor(UI_GOLD);
    slot.SetParticles({&emitter});
    return slot;
}

SceneObject& BuildEvolutionEntry(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                 const DragonEvolutionSettings& line) {
    // The qualified call takes DataAsset's own Name, even if the derived class declares a member
    // of the same name.
    SceneObject& root = scene.CreateObject(EVOLUTION_ENTRY_PREFIX + line.engine::DataAsset::Name(), parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, EVOLUTION_ENTRY);
    UiPicture(root, "PriceTag", ENTRY_FACE);  // one card a line, its baby and adult on it
    auto& entry = root.AddComponent<UI_Evolution>();
    entry.Limit(8);
    // The shares of the width meet without overlapping: the baby ends at 0.42, the arrow at 0.58
    // and the adult at 0.98, with 0.02 left free at either edge.
    entry.SetBaby(&EvolutionSlot(content, scene, root, "Baby", line.Baby, 0.02f, 0.42f));
    SceneObject& arrow = scene.CreateObject("Arrow", &root);
    UiRect(arrow, {0, 0}, {1, 1}, {0, 0}).Anchors({0.42f, 0}, {0.58f, 1});
    UiLabel(arrow, ">", 44, UI_GOLD);
    entry.SetAdult(&EvolutionSlot(content, scene, root, "Adult", line.Adult, 0.58f, 0.98f));
    return root;
}

}  // namespace

SceneObject& BuildEvolutionsScreen(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject(EVOLUTIONS_SCREEN, parent);
    UiFill(root);
    auto& screen = root.AddComponent<UI_Evolutions>();
    // As tall as the level's lines need: two columns where a screen held sideways has no room
    // for them one under the other.
    auto [visuals, panel, counter, fit] = BuildScreenPanel(scene, root, {SIDES, LIST_TOP + BELOW_LIST}, {460, 300},
                                                           {960, 900}, true, "New Dragon!", 34, 72);

    SceneObject& list = scene.CreateObject("List", &panel);
    HangFromTop(list, {EVOLUTION_ENTRY.x, EVOLUTION_ENTRY.y}, LIST_TOP);
    auto& column = AddColumn(list, EVOLUTION_ENTRY, ENTRY_GAP);
    // Sets the gap both ways, as two columns need one between them too: 2 * 430 + 10 = 870 across.
    column.Spacing({ENTRY_GAP, ENTRY_GAP});
    fit.List(&column, 2);
    auto& holder = list.AddComponent<UI_EvolutionsHolder>();
    holder.SetText(&counter);
    holder.SetProvider(ProviderOf<UI_EvolutionProvider, UI_Evolution>(content, "EvolutionEntries",
                                                                      EvolutionLines(content), EVOLUTION_ENTRY_PREFIX));

    UI_Button& close = ScreenButton(content, scene, panel, "Close", "Close", {0.5f, 0}, {260, 72}, {0, 48}, UI_GREEN);
    // As wide as the list, so it grows with a list spread over two columns.
    if (auto* rect = close.GetComponent<engine::RectTransform>()) {
        // Stretched anchors turn the width into a difference from the panel's: -SIDES on a panel
        // 500 wide gives a button of 468. The height stays a plain 72, as both anchors are at the
        // bottom. Without a RectTransform the button keeps the size given above.
        rect->Anchors({0, 0}, {1, 0});
        rect->SizeDelta({-SIDES, 72});
    }
    screen.SetHolder(&holder);
    screen.SetVisuals(&visuals);
    screen.SetButton(&close);
    screen.SetAudio(content.Template(UNLOCK_SOUND).PrototypeComponent<Audio>());
    // Only the child is switched off; the root with UI_Evolutions on it stays active.
    visuals.SetActive(false);
    return root;
}

void RegisterEvolutionsScreenRecipes(ContentLibrary& content) {
    AddRecipe(content, EVOLUTIONS_SCREEN, BuildEvolutionsScreen);
    // std::cref keeps a reference to the asset instead of a copy, so the assets must outlive the
    // recipes.
    for (const DragonEvolutionSettings* line : EvolutionLines(content))
        AddRecipe(content, EVOLUTION_ENTRY_PREFIX + line->engine::DataAsset::Name(), BuildEvolutionEntry,
                  std::cref(*line));
}

}  // namespace Hatchvale::Content
