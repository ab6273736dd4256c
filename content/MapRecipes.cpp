#include "content/MapRecipes.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/LandRecipes.h"
#include "content/MapLayout.h"
#include "content/RecipeParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/map/ChangeableTheme.h"
#include "game/map/Map.h"

namespace Hatchvale::Content {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float GROUND_BELOW = -0.7f;  // the ground's top, just under the lands' slabs

// Where the things on one land stand: one thing alone in the middle; several in the corners, a
// fifth in the middle. The corners are clear of the land's edges and of the pay pads at the edges'
// middles, so nothing stands on a pad or hides one, and the way from the middle to each pad stays
// open. A building wider than a corner's room is made smaller to fit it.
void PlaceContents(ContentLibrary& content, engine::Scene& scene, SceneObject& root, Vec3 centre,
                   const std::vector<std::string>& names) {
    static constexpr float CORNER = 1.65f;      // a small thing's centre: 0.6 for its reach, 0.25 clear of the edge
    static constexpr float ROOM = 1.8f;         // the widest footprint a corner holds
    static constexpr float WIDE_CORNER = 1.55f;  // a wide thing's centre, so that ROOM ends 0.05 from the edge
    static constexpr Vec3 CORNERS[] = {{-1, 0, 1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, -1}};
    if (names.size() == 1) {
        scene.Instantiate(content.Template(names.front()), &root).GetTransform().LocalPosition(centre);
        return;
    }
    std::size_t corner = 0;
    for (const std::string& name : names) {
        const engine::Template& thing = content.Template(name);
        const auto* box = thing.PrototypeComponent<engine::BoxCollider>();
        const float footprint = box ? std::max(box->Size().x, box->Size().z) : 0;
        SceneObject& placed = scene.Instantiate(thing, &root);
        if (corner >= std::size(CORNERS)) {
            placed.GetTransform().LocalPosition(centre);
            continue;
        }
        const Vec3 side = CORNERS[corner++];
        if (footprint > ROOM) {
            placed.GetTransform().LocalScale(Vec3{1, 1, 1} * (ROOM / footprint));
            placed.GetTransform().LocalPosition(centre + side * WIDE_CORNER);
        } else {
            placed.GetTransform().LocalPosition(centre + side * CORNER);
        }
    }
}

}  // namespace

SceneObject& BuildMap(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const MapLayout& layout) {
    SceneObject& root = scene.CreateObject(std::string(MAP_PREFIX) + layout.engine::DataAsset::Name(), parent);
    auto& map = root.AddComponent<Map>();
    const int columns = layout.Columns();
    const int rows = layout.RowCount();
    const Vec2 size{static_cast<float>(columns) * CELL_SIDE, static_cast<float>(rows) * CELL_SIDE};
    map.SetEmpty(&content.Template(FILLER));
    map.SetPosition({0, 0, 0});
    map.SetWorldSize(size);
    map.SetRadius(CELL_SIDE * 0.5f);
    SceneObject& fillers = scene.CreateObject("Fillers", &root);
    map.SetHolder(&fillers);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const LegendEntry* entry = layout.Find(layout.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            // The top row is the one farthest from the camera.
            const Vec3 centre{-size.x * 0.5f + CELL_SIDE * (static_cast<float>(c) + 0.5f), 0,
                              size.y * 0.5f - CELL_SIDE * (static_cast<float>(r) + 0.5f)};
            if (!entry || entry->Land == LandKind::None) {
                // Ground that is not a land: the map fills it with a solid filler.
                SceneObject& ground = scene.CreateObject("Ground", &root);
                ground.GetTransform().LocalPosition(centre);
                AddBox(ground, {1, 0.2f, 1}, true);
                continue;
            }
            SceneObject& landObject = BuildLand(content, scene, &root, LayoutLand{entry->Land, entry->Price});
            landObject.GetTransform().LocalPosition(centre);
            PlaceContents(content, scene, root, centre, entry->Contents);
        }
    }

    // A solid border all around, so that nothing walks off the map.
    SceneObject& border = scene.CreateObject("Border", &root);
    const float t = 1.0f;
    const struct {
        Vec3 centre, size;
    } walls[] = {{{0, 0, size.y * 0.5f + t * 0.5f}, {size.x + 2 * t, WALL_HEIGHT, t}},
                 {{0, 0, -size.y * 0.5f - t * 0.5f}, {size.x + 2 * t, WALL_HEIGHT, t}},
                 {{size.x * 0.5f + t * 0.5f, 0, 0}, {t, WALL_HEIGHT, size.y}},
                 {{-size.x * 0.5f - t * 0.5f, 0, 0}, {t, WALL_HEIGHT, size.y}}};
    for (const auto& wall : walls) {
        SceneObject& w = scene.CreateObject("Wall", &border);
        w.GetTransform().LocalPosition(wall.centre);
        // The wall's mesh is a unit block: the transform stretches it, and its collider with it.
        w.GetTransform().LocalScale(wall.size);
        AddBox(w, {1, 1, 1}, false, {0, 0.5f, 0});
        AddRenderer(content, w, "Wall", ENVIRONMENT_MATERIAL);
    }
    // Ground to the horizon under the map, so that neither a land popping up nor the map's edge
    // shows the sky below.
    SceneObject& below = scene.CreateObject("GroundBelow", &root);
    below.GetTransform().LocalPosition({0, GROUND_BELOW, 0});
    AddRenderer(content, below, "GroundBelow", ENVIRONMENT_MATERIAL);
    root.AddComponent<ChangeableTheme>();
    return root;
}

SceneObject& BuildFiller(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& filler = scene.CreateObject("Filler", parent);
    AddBox(filler, {CELL_SIDE, WALL_HEIGHT, CELL_SIDE}, false, {0, WALL_HEIGHT * 0.5f, 0});
    AddRenderer(content, filler, "Filler", ENVIRONMENT_MATERIAL);
    // Fillers are made while the grid is built, after the map took its theme.
    filler.AddComponent<ChangeableTheme>();
    return filler;
}

void RegisterMapRecipes(ContentLibrary& content) {
    AddRecipe(content, FILLER, BuildFiller);
    for (const MapLayout* layout : content.Assets().Folder<MapLayout>("Layouts"))
        AddRecipe(content, MAP_PREFIX + layout->engine::DataAsset::Name(), BuildMap, std::cref(*layout));
}

}  // namespace Hatchvale::Content
