#include "content/UnlocksGridRecipes.h"

#include <functional>

#include "content/AddRecipe.h"
#include "content/ContentLibrary.h"
#include "content/DragonScreenParts.h"
#include "content/UiParts.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/dragons/DragonType.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_Unlocks.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "game/ui/UI_UnlocksProvider.h"

namespace Hatchvale::Content {

using engine::SceneObject;

namespace {

constexpr int GRID_COLUMNS = 4;
// The grid's cells are sized for the report's own scale: four of them fit across a 450-wide
// screen at this scale, whatever the screen's shape.
constexpr float GRID_SCALE = 0.55f;
// Every screen held sideways is wider than an iPad's: its cells are the smallest, and the grid's
// rectangle there is just as large as they need.
constexpr float SIDEWAYS_CELL = 150;

SceneObject& BuildUnlockCell(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                             const DragonType& kind) {
    SceneObject& root = scene.CreateObject(UNLOCK_CELL_PREFIX + kind.engine::DataAsset::Name(), parent);
    UiRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150});
    auto& cell = root.AddComponent<UI_Unlock>();
    cell.Limit(2);
    UiPicture(root, "PriceTag", DRAGON_SLOT);
    AddDragonPopUp(content, scene, root, cell.Look(), &kind, 30);
    return root;
}

}  // namespace

UI_UnlocksHolder& BuildUnlocksGrid(ContentLibrary& content, engine::Scene& scene, SceneObject& visuals) {
    SceneObject& area = scene.CreateObject("Unlocks", &visuals);
    UiRect(area, {0.5f, 0.5f}, {0.5f, 0.5f}, {GRID_COLUMNS * 200 + 3 * 12, 2 * 200 + 12}, ReportRow(382.5f));
    area.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_RIGHT, 0.5f},
         {REPORT_RIGHT, 0.5f},
         {0.5f, 0.5f},
         {GRID_COLUMNS * SIDEWAYS_CELL + 3 * 12, 2 * SIDEWAYS_CELL + 12},
         {0, REPORT_GRID_SIDEWAYS}});
    area.AddComponent<UI_Unlocks>();
    area.GetTransform().LocalScale({GRID_SCALE, GRID_SCALE, 1});
    auto& grid = area.AddComponent<engine::GridLayoutGroup>();
    grid.Spacing({12, 12});
    grid.Constraint(engine::GridConstraint::FixedColumnCount);
    grid.ConstraintCount(GRID_COLUMNS);
    auto& holder = area.AddComponent<UI_UnlocksHolder>();
    holder.SetLayout(&grid);
    holder.SetIPadSize(static_cast<int>(SIDEWAYS_CELL));
    holder.SetProvider(
        ProviderOf<UI_UnlocksProvider, UI_Unlock>(content, "UnlockCells", DragonKinds(content), UNLOCK_CELL_PREFIX));
    return holder;
}

void RegisterUnlocksGridRecipes(ContentLibrary& content) {
    // The recipe refers to the loaded asset through std::cref and copies nothing, so the asset
    // must live as long as the recipe can run.
    for (const DragonType* kind : DragonKinds(content))
        AddRecipe(content, UNLOCK_CELL_PREFIX + kind->engine::DataAsset::Name(), BuildUnlockCell, std::cref(*kind));
}

}  // namespace Hatchvale::Content
