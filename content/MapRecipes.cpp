#include "content/MapRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/Decorations.h"
#include "content/LandRecipes.h"
#include "content/MapLayout.h"
#include "content/RecipeParts.h"
#include "content/looks/Meshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/dragons/Pet.h"
#include "game/flow/MapLevel.h"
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
struct ContentSpot {
    const engine::Template* thing;
    Vec3 at;
    float scale;
    float footprint;  // the widest side of its collider, scaled
};

std::vector<ContentSpot> SpotContents(ContentLibrary& content, const std::vector<std::string>& names) {
    static constexpr float CORNER = 1.65f;       // a small thing's centre: 0.6 for its reach, 0.25 clear of the edge
    static constexpr float ROOM = 1.8f;          // the widest footprint a corner holds
    static constexpr float WIDE_CORNER = 1.55f;  // a wide thing's centre, so that ROOM ends 0.05 from the edge
    static constexpr Vec3 CORNERS[] = {{-1, 0, 1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, -1}};
    std::vector<ContentSpot> spots;
    std::size_t corner = 0;
    for (const std::string& name : names) {
        const engine::Template& thing = content.Template(name);
        const auto* box = thing.PrototypeComponent<engine::BoxCollider>();
        const float footprint = box ? std::max(box->Size().x, box->Size().z) : 0;
        if (names.size() == 1 || corner >= std::size(CORNERS)) {
            spots.push_back({&thing, {}, 1, footprint});
        } else if (const Vec3 side = CORNERS[corner++]; footprint > ROOM) {
            spots.push_back({&thing, side * WIDE_CORNER, ROOM / footprint, ROOM});
        } else {
            spots.push_back({&thing, side * CORNER, 1, footprint});
        }
    }
    return spots;
}

void PlaceContents(engine::Scene& scene, SceneObject& root, Vec3 centre, const std::vector<ContentSpot>& spots) {
    for (const ContentSpot& spot : spots) {
        SceneObject& placed = scene.Instantiate(*spot.thing, &root);
        if (spot.scale != 1) placed.GetTransform().LocalScale(Vec3{1, 1, 1} * spot.scale);
        placed.GetTransform().LocalPosition(centre + spot.at);
    }
}

// What one kind of thing covers on the ground round its origin: every box of it short of the
// wide areas where something notices the player from afar (its core, its door, where it is paid
// or collected), and whether it is a pet (whose pay pad takes a spot of its own). Worked out once
// a kind, as a map repeats its kinds on land after land.
struct ThingShape {
    std::vector<KeepOut> boxes;
    bool pet = false;
};
using ThingShapes = std::unordered_map<const engine::Template*, ThingShape>;

const ThingShape& ShapeOf(const engine::Template& thing, ThingShapes& shapes) {
    static constexpr float NOTICE_WIDTH = 3.5f;  // a box this wide is an area of notice
    auto [it, added] = shapes.try_emplace(&thing);
    if (!added) return it->second;
    ThingShape& shape = it->second;
    shape.pet = thing.PrototypeComponent<Pet>() != nullptr;
    for (const engine::BoxCollider* box : thing.Prototype().GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Aabb b = box->Bounds();
        if (b.max.x - b.min.x > NOTICE_WIDTH || b.max.z - b.min.z > NOTICE_WIDTH) continue;
        const Vec3 mid = (b.min + b.max) * 0.5f, extent = (b.max - b.min) * 0.5f;
        shape.boxes.push_back({{mid.x, mid.z}, {extent.x, extent.z}});
    }
    return shape;
}

// What the things on one land cover on the ground, in the map's space: each thing's crown (a
// tree's, a rock's, a pickup's) and its boxes. A thing may reach over its land's edge (a nest
// does), so a land keeps clear of its neighbours' things too.
void CoverOf(const std::vector<ContentSpot>& spots, Vec3 centre, ThingShapes& shapes, std::vector<KeepOut>& out) {
    static constexpr float THING_HALF = 0.8f;  // a tree's crown, a rock, a pickup
    static constexpr float MARGIN = 0.25f;     // round a collider, to walk round it
    for (const ContentSpot& spot : spots) {
        const Vec3 at = centre + spot.at;
        const float half = std::max(THING_HALF, spot.footprint * 0.5f + MARGIN);
        out.push_back({{at.x, at.z}, {half, half}});
        for (const KeepOut& box : ShapeOf(*spot.thing, shapes).boxes)
            out.push_back(
                {{at.x + box.centre.x * spot.scale, at.z + box.centre.y * spot.scale}, box.half * spot.scale});
    }
}

// The theme's decorations for the land at `centre`, clear of its walkways and of what `covered`
// holds (what the things of this land and of its eight neighbours cover). `keepOuts` is room to
// work in, kept from land to land.
std::vector<LayoutLand::Decoration> Decorate(const Theme* theme, std::uint64_t seed, Vec3 centre,
                                             const std::vector<ContentSpot>& spots, ThingShapes& shapes,
                                             std::span<const std::vector<KeepOut>* const> covered,
                                             std::vector<KeepOut>& keepOuts) {
    std::vector<LayoutLand::Decoration> decorations;
    if (!theme || theme->Decorations.empty()) return decorations;
    const bool pet =
        std::any_of(spots.begin(), spots.end(), [&](const ContentSpot& s) { return ShapeOf(*s.thing, shapes).pet; });
    keepOuts = LandKeepOuts(pet);
    // Only what reaches onto this land's lawn can be in a decoration's way.
    const KeepOut lawn{{centre.x, centre.z}, {LAWN_HALF, LAWN_HALF}};
    for (const std::vector<KeepOut>* cell : covered)
        for (const KeepOut& k : *cell)
            if (std::fabs(k.centre.x - lawn.centre.x) < k.half.x + lawn.half.x &&
                std::fabs(k.centre.y - lawn.centre.y) < k.half.y + lawn.half.y)
                keepOuts.push_back({{k.centre.x - centre.x, k.centre.y - centre.z}, k.half});
    for (const DecorationSpot& d : PlaceDecorations(seed, static_cast<int>(theme->Decorations.size()), keepOuts))
        decorations.push_back({theme->Decorations[static_cast<std::size_t>(d.variant)], d.at, d.yaw, d.scale});
    return decorations;
}

// The sea round the map, from its edge out to SEA_REACH past it, in four strips of squares
// stretched to fit them exactly: none lies under a land, where it would show through a land for
// sale. The swell is worked out in world space, so the stretched squares meet seamlessly.
void AddSea(ContentLibrary& content, engine::Scene& scene, SceneObject& root, Vec2 size, const std::string& mesh) {
    static constexpr float SEA_REACH = 25.0f;
    static constexpr float SEA_LEVEL = -0.45f;  // under the lands' tops, over the ground below
    SceneObject& sea = scene.CreateObject("Sea", &root);
    const Vec2 half = size * 0.5f;
    const struct {
        Vec2 low, high;
    } strips[] = {{{-half.x - SEA_REACH, half.y}, {half.x + SEA_REACH, half.y + SEA_REACH}},
                  {{-half.x - SEA_REACH, -half.y - SEA_REACH}, {half.x + SEA_REACH, -half.y}},
                  {{-half.x - SEA_REACH, -half.y}, {-half.x, half.y}},
                  {{half.x, -half.y}, {half.x + SEA_REACH, half.y}}};
    for (const auto& strip : strips) {
        const Vec2 extent = strip.high - strip.low;
        const int across = std::max(1, static_cast<int>(std::ceil(extent.x / SEA_TILE - 0.01f)));
        const int down = std::max(1, static_cast<int>(std::ceil(extent.y / SEA_TILE - 0.01f)));
        const Vec2 step{extent.x / static_cast<float>(across), extent.y / static_cast<float>(down)};
        for (int i = 0; i < across; ++i)
            for (int j = 0; j < down; ++j) {
                SceneObject& square = scene.CreateObject("SeaSquare", &sea);
                square.GetTransform().LocalPosition({strip.low.x + step.x * (static_cast<float>(i) + 0.5f), SEA_LEVEL,
                                                     strip.low.y + step.y * (static_cast<float>(j) + 0.5f)});
                square.GetTransform().LocalScale({step.x / SEA_TILE, 1, step.y / SEA_TILE});
                AddRenderer(content, square, mesh.c_str(), ENVIRONMENT_MATERIAL);
            }
    }
}

}  // namespace

SceneObject& BuildMap(ContentLibrary& content, engine::Scene& scene, SceneObject* parent, const MapLayout& layout,
                      const Theme* theme) {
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

    // Where everything stands first, so that each land's decorations keep clear of all of it.
    const auto centreOf = [&](int r, int c) {
        // The top row is the one farthest from the camera.
        return Vec3{-size.x * 0.5f + CELL_SIDE * (static_cast<float>(c) + 0.5f), 0,
                    size.y * 0.5f - CELL_SIDE * (static_cast<float>(r) + 0.5f)};
    };
    const auto entryOf = [&](int r, int c) {
        const LegendEntry* entry = layout.Find(layout.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        return entry && entry->Land != LandKind::None ? entry : nullptr;
    };
    const auto index = [&](int r, int c) { return static_cast<std::size_t>(r * columns + c); };
    std::vector<std::vector<ContentSpot>> spots(index(rows, 0));
    std::vector<std::vector<KeepOut>> covered(index(rows, 0));
    ThingShapes shapes;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (const LegendEntry* entry = entryOf(r, c)) {
                spots[index(r, c)] = SpotContents(content, entry->Contents);
                if (theme && !theme->Decorations.empty())
                    CoverOf(spots[index(r, c)], centreOf(r, c), shapes, covered[index(r, c)]);
            }
    std::array<const std::vector<KeepOut>*, 9> near{};
    std::vector<KeepOut> keepOuts;
    const auto neighbourhood = [&](int r, int c) {
        std::size_t count = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if (r + dr >= 0 && r + dr < rows && c + dc >= 0 && c + dc < columns)
                    near[count++] = &covered[index(r + dr, c + dc)];
        return std::span<const std::vector<KeepOut>* const>(near.data(), count);
    };

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const LegendEntry* entry = entryOf(r, c);
            const Vec3 centre = centreOf(r, c);
            if (!entry) {
                // Ground that is not a land: the map fills it with a solid filler.
                SceneObject& ground = scene.CreateObject("Ground", &root);
                ground.GetTransform().LocalPosition(centre);
                AddBox(ground, {1, 0.2f, 1}, true);
                continue;
            }
            const auto& cell = spots[index(r, c)];
            const std::uint64_t seed = LandSeed(layout.engine::DataAsset::Name(), layout.Seed, r, c);
            SceneObject& landObject =
                BuildLand(content, scene, &root,
                          LayoutLand{entry->Land, entry->Price,
                                     Decorate(theme, seed, centre, cell, shapes, neighbourhood(r, c), keepOuts)});
            landObject.GetTransform().LocalPosition(centre);
            PlaceContents(scene, root, centre, cell);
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
    if (theme && !theme->Sea.empty()) AddSea(content, scene, root, size, theme->Sea);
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
    // A map is decorated for the theme of the level that plays it (the first such level, should
    // two share a map); a map no level plays has no decorations.
    std::vector<const MapLevel*> levels;
    for (const Level* level : content.Assets().Folder<Level>("Levels"))
        if (const auto* map = dynamic_cast<const MapLevel*>(level)) levels.push_back(map);
    for (const MapLayout* layout : content.Assets().Folder<MapLayout>("Layouts")) {
        const std::string name = MAP_PREFIX + layout->engine::DataAsset::Name();
        const auto level =
            std::find_if(levels.begin(), levels.end(), [&](const MapLevel* l) { return l->MapTemplate == name; });
        AddRecipe(content, name, BuildMap, std::cref(*layout), level == levels.end() ? nullptr : (*level)->Theme);
    }
}

}  // namespace Hatchvale::Content
