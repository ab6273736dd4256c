#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/HudRecipes.h"
#include "content/PickupRecipes.h"
#include "content/Recipes.h"
#include "content/looks/Looks.h"
#include "content/looks/Palette.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "game/economy/ResourceType.h"
#include "engine/render/ShaderProperty.h"
#include "game/map/ChangeableTheme.h"
#include "game/flow/MapLevel.h"
#include "game/map/Theme.h"
#include "game/map/Land.h"
#include "game/map/Map.h"
#include "game/dragons/Skin.h"
#include "game/dragons/Skins.h"
#include "content/ContentLibrary.h"
#include "engine/assets/AssetLibrary.h"
#include "tests/content/MainSceneGame.h"

using namespace Hatchvale;
using engine::MeshData;
using engine::MeshVertex;
using engine::Vec3;

namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Bounds {
    Vec3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Bounds BoundsOf(const MeshData& mesh) {
    Bounds b;
    for (const MeshVertex& v : mesh.vertices) {
        b.min = {std::fmin(b.min.x, v.position.x), std::fmin(b.min.y, v.position.y), std::fmin(b.min.z, v.position.z)};
        b.max = {std::fmax(b.max.x, v.position.x), std::fmax(b.max.y, v.position.y), std::fmax(b.max.z, v.position.z)};
    }
    return b;
}

// The mesh of that name; a missing one fails the test that asked for it.
const MeshData& MeshOf(const engine::LookLibrary& looks, const char* name) {
    const MeshData* mesh = looks.meshes.Find(name);
    if (!mesh) throw std::runtime_error(std::string("no mesh named ") + name);
    return *mesh;
}

engine::LookLibrary MadeLooks() {
    engine::LookLibrary library;
    Content::MakeLooks(library);
    return library;
}

// What the shipped content draws: the mesh of every renderer and the sprite of every image, and
// which meshes are drawn with the environment material (coloured by the theme's palette).
struct Used {
    std::set<std::string> meshes, sprites, environmentMeshes;

    void Collect(const engine::SceneObject& root) {
        for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(true)) {
            meshes.insert(r->Mesh());
            if (r->SharedMaterial() && r->SharedMaterial()->Name() == Content::ENVIRONMENT_MATERIAL)
                environmentMeshes.insert(r->Mesh());
        }
        for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true))
            if (!image->Sprite().empty()) sprites.insert(image->Sprite());
    }
};

struct LooksOfTheShippedGame : Testing::MainSceneGame {
    Used used;

    // The main scene, every template that is only ever pooled or instantiated later, and every
    // level's map as built and initialised (which adds its fillers).
    void CollectEverything() {
        for (engine::SceneObject* root : engine->GetScene().Roots()) used.Collect(*root);
        std::vector<std::string> templates = {
            Content::LAND,   Content::STARTING_LAND,     Content::INSTANT_LAND, Content::FILLER,
            Content::PORTAL, Content::BOOK_BUILDING,     Content::PLAYER,       Content::TREE,
            Content::ROCK,   Content::CRYSTAL,           Content::GOLD_VEIN,    Content::REPORT,
            Content::FADER,  Content::DRAGONS_PRICE_TAG, Content::GEM_PICKUP,   Content::KEY_PICKUP};
        for (const ResourceType* kind : content.Assets().Folder<ResourceType>("Resources")) {
            const std::string name = kind->engine::DataAsset::Name();
            for (const std::string& t : {Content::PRICE_TAG_PREFIX + name, Content::RESOURCE_ENTRY_PREFIX + name,
                                         name + Content::PICKUP_SUFFIX})
                if (content.Templates().Contains(t)) templates.push_back(t);
        }
        for (const std::string& name : templates) used.Collect(content.Template(name).Prototype());

        for (const MapLevel* level : content.Levels()) {
            engine::Engine other;
            engine::PhysicsWorld world;
            other.AddFixedStepSystem(&world);
            engine::SceneObject& root =
                other.GetScene().Instantiate(*level->Map(), Vec3::Zero(), engine::Quat::Identity());
            Map* map = root.GetComponent<Map>();
            ASSERT_NE(map, nullptr) << level->Name();
            map->SetTheme(level->Theme);
            map->Initialize();
            used.Collect(root);
            // Everything the environment material draws wears the level's palette, the fillers
            // the grid adds after the theme was set included.
            for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(false)) {
                if (!r->SharedMaterial() || r->SharedMaterial()->Name() != Content::ENVIRONMENT_MATERIAL) continue;
                EXPECT_EQ(r->GetTexture(engine::ShaderProperty::ToId(ChangeableTheme::TEXTURE_PROPERTY)),
                          level->Theme->Texture)
                    << level->Name() << ": " << r->Object().Name();
            }
            other.RemoveFixedStepSystem(&world);
        }
    }
};

TEST_F(LooksOfTheShippedGame, EveryMeshAndSpriteTheContentNamesHasALook) {
    CollectEverything();
    const engine::LookLibrary looks = MadeLooks();
    // Guards the collection itself: a walk that found nothing would pass vacuously.
    for (const char* expected :
         {"LandTile", "LockedTile", "Filler", "Wall", "Portal", "Player", "Tree", "GoldVein", "Key"})
        EXPECT_TRUE(used.meshes.count(expected)) << expected;
    EXPECT_TRUE(used.sprites.count("Crystal"));
    EXPECT_TRUE(used.sprites.count("JoystickKnob"));

    for (const std::string& mesh : used.meshes)
        EXPECT_TRUE(looks.meshes.Has(mesh)) << "no mesh named \"" << mesh << "\"";
    for (const std::string& sprite : used.sprites)
        EXPECT_TRUE(looks.textures.Has(sprite)) << "no sprite named \"" << sprite << "\"";

    // The theme gives the colour of what the environment material draws: those meshes are white
    // and read the middle of a palette cell, or carry their own colour over the white cell.
    const engine::Vec2 white = Content::CellUv(Content::PaletteCell::White);
    for (const std::string& name : used.environmentMeshes) {
        const MeshData* mesh = looks.meshes.Find(name);
        if (!mesh) continue;
        for (const MeshVertex& v : mesh->vertices) {
            ASSERT_TRUE(v.color == (engine::Rgba{1, 1, 1, 1}) || (v.uv.x == white.x && v.uv.y == white.y)) << name;
            const float cellX = v.uv.x * Content::PALETTE_COLUMNS - 0.5f, cellY = v.uv.y * Content::PALETTE_ROWS - 0.5f;
            ASSERT_NEAR(cellX, std::round(cellX), 1e-4f) << name;
            ASSERT_NEAR(cellY, std::round(cellY), 1e-4f) << name;
        }
    }
}

TEST_F(LooksOfTheShippedGame, EveryThemeNamesAPaletteOfFlatCells) {
    const engine::LookLibrary looks = MadeLooks();
    const auto themes = content.Assets().Folder<Theme>("Themes");
    ASSERT_FALSE(themes.empty());
    std::set<std::vector<std::uint8_t>> distinct;
    for (const Theme* theme : themes) {
        const engine::TextureData* texture = looks.textures.Find(theme->Texture);
        ASSERT_NE(texture, nullptr) << theme->Texture;
        ASSERT_TRUE(texture->Valid());
        ASSERT_EQ(texture->width, Content::PALETTE_COLUMNS * Content::PALETTE_CELL_PIXELS);
        ASSERT_EQ(texture->height, Content::PALETTE_ROWS * Content::PALETTE_CELL_PIXELS);
        // Every texel of a cell is the cell's colour, so filtering never brings in a neighbour.
        for (int y = 0; y < texture->height; ++y)
            for (int x = 0; x < texture->width; ++x) {
                const int cx = x / Content::PALETTE_CELL_PIXELS * Content::PALETTE_CELL_PIXELS,
                          cy = y / Content::PALETTE_CELL_PIXELS * Content::PALETTE_CELL_PIXELS;
                for (int c = 0; c < 4; ++c)
                    ASSERT_EQ(texture->rgba[static_cast<std::size_t>((y * texture->width + x) * 4 + c)],
                              texture->rgba[static_cast<std::size_t>((cy * texture->width + cx) * 4 + c)]);
            }
        const engine::Vec2 white = Content::CellUv(Content::PaletteCell::White);
        const auto wx = static_cast<int>(white.x * static_cast<float>(texture->width)),
                   wy = static_cast<int>(white.y * static_cast<float>(texture->height));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(texture->rgba[static_cast<std::size_t>((wy * texture->width + wx) * 4 + c)], 255)
                << theme->Texture;
        distinct.insert(texture->rgba);
    }
    EXPECT_EQ(distinct.size(), themes.size());
}

// Every mesh is a list of whole flat triangles within budget: finite, unit normals shared by the
// three corners and pointing the way the corners wind, texture coordinates inside the texture.
TEST(Looks, EveryMeshIsAValidFlatShadedTriangleList) {
    const engine::LookLibrary looks = MadeLooks();
    ASSERT_GT(looks.meshes.Count(), 20u);
    looks.meshes.ForEach([](const std::string& name, const MeshData& mesh) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(mesh.vertices.empty());
        ASSERT_EQ(mesh.vertices.size() % 3, 0u);
        EXPECT_LE(mesh.TriangleCount(), 800u);
        EXPECT_TRUE(std::isfinite(mesh.blobShadowRadius) && mesh.blobShadowRadius >= 0);
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[i];
            const MeshVertex& b = mesh.vertices[i + 1];
            const MeshVertex& c = mesh.vertices[i + 2];
            for (const MeshVertex* v : {&a, &b, &c}) {
                ASSERT_TRUE(Finite(v->position) && Finite(v->normal)) << "triangle " << i / 3;
                ASSERT_NEAR(v->normal.Length(), 1.0f, 1e-3f) << "triangle " << i / 3;
                ASSERT_TRUE(v->normal == a.normal) << "triangle " << i / 3;
                ASSERT_TRUE(v->uv.x >= 0 && v->uv.x <= 1 && v->uv.y >= 0 && v->uv.y <= 1) << "triangle " << i / 3;
                ASSERT_TRUE(v->color.a > 0 && v->color.a <= 1) << "triangle " << i / 3;
            }
            const Vec3 winding = Vec3::Cross(b.position - a.position, c.position - a.position);
            ASSERT_GT(winding.Length(), 0.0f) << "triangle " << i / 3;
            ASSERT_GT(Vec3::Dot(winding.Normalized(), a.normal), 0.999f) << "triangle " << i / 3;
        }
    });
}

// A land's tile and a locked land's slab cover exactly its cell, as does a filler; the lawn is the
// ground (y = 0) and the wall is a unit block that its transform stretches.
TEST_F(LooksOfTheShippedGame, GroundPiecesFitTheGrid) {
    const engine::LookLibrary looks = MadeLooks();
    const auto* landCollider = content.Template(Content::LAND).Prototype().GetComponent<engine::BoxCollider>();
    ASSERT_NE(landCollider, nullptr);
    const float half = landCollider->Size().x * 0.5f;
    for (const char* name : {"LandTile", "LockedTile", "Filler"}) {
        const Bounds b = BoundsOf(MeshOf(looks, name));
        EXPECT_NEAR(b.min.x, -half, 1e-4f) << name;
        EXPECT_NEAR(b.max.x, half, 1e-4f) << name;
        EXPECT_NEAR(b.min.z, -half, 1e-4f) << name;
        EXPECT_NEAR(b.max.z, half, 1e-4f) << name;
    }
    const Bounds land = BoundsOf(MeshOf(looks, "LandTile"));
    EXPECT_GE(land.max.y, -1e-4f);
    // Below the blob shadows, which lie just above the ground.
    EXPECT_LE(land.max.y, 0.22f);
    const Bounds wall = BoundsOf(MeshOf(looks, "Wall"));
    EXPECT_NEAR(wall.min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(wall.max.x, 0.5f, 1e-5f);
    EXPECT_NEAR(wall.min.y, 0.0f, 1e-5f);
    EXPECT_NEAR(wall.max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(wall.max.z - wall.min.z, 1.0f, 1e-5f);
}

TEST(Looks, CreaturesAndLooseThingsStandOnABlobShadow) {
    const engine::LookLibrary looks = MadeLooks();
    for (const char* name : {"Player", "Egg", "Gem", "Key", "WoodPickup", "StonePickup", "CrystalPickup", "GoldPickup",
                             "Pebble", "Boulder", "Sprout", "Grove", "Glimmer", "Prism", "Ember", "Inferno"})
        EXPECT_GT(MeshOf(looks, name).blobShadowRadius, 0.0f) << name;
    for (const char* name : {"LandTile", "LockedTile", "Filler", "Wall", "BookBuilding", "Tree"})
        EXPECT_EQ(MeshOf(looks, name).blobShadowRadius, 0.0f) << name;
    // The translucent slab is drawn blended only if its first corner says so.
    EXPECT_LT(MeshOf(looks, "LockedTile").vertices.front().color.a, 1.0f);
    // A grown dragon is bigger than its baby.
    for (auto [baby, adult] :
         {std::pair{"Pebble", "Boulder"}, {"Sprout", "Grove"}, {"Glimmer", "Prism"}, {"Ember", "Inferno"}})
        EXPECT_GT(BoundsOf(MeshOf(looks, adult)).max.y, BoundsOf(MeshOf(looks, baby)).max.y * 1.3f) << adult;
}

// Interface images: valid, with smooth (partly covered) edges and clear corners where the shape is round.
TEST(Looks, SpritesHaveSoftEdges) {
    const engine::LookLibrary looks = MadeLooks();
    for (const char* name : {"PriceTag", "Button", "JoystickBase", "JoystickKnob", "Wood", "Stone", "Crystal", "Gold",
                             "UnlockedLands", "Gem", "Key", "Dragon"}) {
        const engine::TextureData* t = looks.textures.Find(name);
        ASSERT_NE(t, nullptr) << name;
        ASSERT_TRUE(t->Valid()) << name;
        bool partial = false;
        for (std::size_t i = 3; i < t->rgba.size(); i += 4) partial |= t->rgba[i] > 0 && t->rgba[i] < 255;
        EXPECT_TRUE(partial) << name;
        EXPECT_EQ(t->rgba[3], 0) << name;
    }
    const engine::TextureData* white = looks.textures.Find("White");
    ASSERT_NE(white, nullptr);
    ASSERT_TRUE(white->Valid());
    for (std::uint8_t channel : white->rgba) EXPECT_EQ(channel, 255);
}

TEST(Looks, MakingThemAgainReplacesEveryEntry) {
    engine::LookLibrary library;
    Content::MakeLooks(library);
    const std::size_t meshes = library.meshes.Count(), textures = library.textures.Count(),
                      poses = library.poses.Count();
    const std::size_t treeVertices = MeshOf(library, "Tree").vertices.size();
    library.meshes.Add("Tree", MeshData{});
    Content::MakeLooks(library);
    EXPECT_EQ(library.meshes.Count(), meshes);
    EXPECT_EQ(library.textures.Count(), textures);
    EXPECT_EQ(library.poses.Count(), poses);
    EXPECT_EQ(MeshOf(library, "Tree").vertices.size(), treeVertices);
}

}  // namespace

namespace {

using namespace Hatchvale;

// Each shipped skin has its own look of every model it dresses, told apart from the game's own by
// its colours, and the character's worn thing changes its shape.
TEST(Looks, EverySkinHasItsOwnVariantOfWhatItDresses) {
    Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    engine::AssetLibrary::SetMain(&content.Assets());
    engine::LookLibrary library;
    Content::MakeLooks(library);
    engine::AssetLibrary::SetMain(nullptr);
    auto colours = [](const MeshData& mesh) {
        std::set<std::tuple<float, float, float>> out;
        for (const auto& v : mesh.vertices) out.insert({v.color.r, v.color.g, v.color.b});
        return out;
    };
    int player = 0, dragons = 0;
    for (const Skin* skin : content.Assets().Folder<Skin>(Skins::FOLDER)) {
        SCOPED_TRACE(skin->SkinName());
        const bool dressesPlayer = skin->Slot() == SkinSlot::Player;
        (dressesPlayer ? player : dragons) += 1;
        for (const char* base : dressesPlayer ? std::vector<const char*>{"Player"}
                                              : std::vector<const char*>{"Sprout", "Grove", "Ember", "Inferno",
                                                                         "Pebble", "Boulder", "Glimmer", "Prism"}) {
            const MeshData& own = MeshOf(library, base);
            const MeshData& dressed = MeshOf(library, Skin::LookName(base, skin).c_str());
            EXPECT_NE(colours(own), colours(dressed)) << base;
            if (dressesPlayer && skin->Player().Worn != SkinWorn::Pack) {
                EXPECT_NE(own.vertices.size(), dressed.vertices.size()) << "what it wears shows";
            }
        }
    }
    EXPECT_GE(player, 4);
    EXPECT_GE(dragons, 4);
}

}  // namespace
