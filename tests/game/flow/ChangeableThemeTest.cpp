/*
 * Checks which renderers a theme change repaints and when it is signalled. The theme component
 * gathers the renderers under its object when it is created, and UpdateTheme then gives the
 * matching ones the new texture through a property block on the renderer, so the material they
 * share is not altered. The tests build small object trees, apply themes and read back textures,
 * blocks and update counts.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/runtime/Engine.h"
#include "game/map/ChangeableTheme.h"
#include "game/map/Theme.h"

namespace {

using namespace Hatchvale;

struct ChangeableThemeTest : ::testing::Test {
    engine::Renderer& AddRenderer(engine::SceneObject& parent, const char* name, engine::Material& material) {
        engine::Renderer& renderer = scene.CreateObject(name, &parent).AddComponent<engine::Renderer>();
        renderer.SharedMaterial(&material);
        return renderer;
    }
    // What the renderer shows: without a property block it is the material's own texture, as the
    // untouched rock demonstrates.
    const std::string& Texture(const engine::Renderer& renderer) const { return renderer.GetTexture(BASE_MAP); }

    const int BASE_MAP = engine::ShaderProperty::ToId("_BaseMap");
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    // The theme repaints renderers using this material and passes over those using the other.
    engine::Material environment{"Environment_01"};
    engine::Material other{"Environment_02"};
    Theme desert;
    Theme snow;
};

TEST_F(ChangeableThemeTest, OnlyEnvironmentRenderersActiveAtCreationTakeTheTexture) {
    environment.SetTexture("_BaseMap", "Grass");
    other.SetTexture("_BaseMap", "Rock");
    desert.Texture = "Sand";
    snow.Texture = "Snow";

    engine::SceneObject* root = nullptr;
    engine::Renderer* ground = nullptr;
    engine::Renderer* rock = nullptr;
    engine::Renderer* hidden = nullptr;
    engine::Renderer* later = nullptr;
    ChangeableTheme* theme = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        root = &scene.CreateObject("Land");
        ground = &AddRenderer(*root, "Ground", environment);
        rock = &AddRenderer(*root, "Rock", other);
        engine::SceneObject& off = scene.CreateObject("Off", root);
        // Inactive when the theme is created, so the renderer below it is not gathered and later
        // gets no block.
        off.SetActive(false);
        hidden = &AddRenderer(off, "Hidden", environment);
        theme = &root->AddComponent<ChangeableTheme>();
    }
    // Made after the theme, so it is not in the gathered set although it has the right material.
    later = &AddRenderer(*root, "Later", environment);

    int updates = 0;
    theme->OnUpdated.Subscribe([&] { ++updates; });
    theme->UpdateTheme(&desert);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Texture(*ground), "Sand");
    EXPECT_EQ(Texture(*rock), "Rock");
    EXPECT_FALSE(rock->HasPropertyBlock());
    EXPECT_FALSE(hidden->HasPropertyBlock());
    EXPECT_FALSE(later->HasPropertyBlock());
    EXPECT_EQ(environment.GetTexture(BASE_MAP), "Grass");  // the shared material keeps its look

    // A renderer that has gone is passed over.
    scene.Destroy(ground->Object());
    engine.Frame(1 / 60.f);
    theme->UpdateTheme(&snow);
    // The signal is raised although the one repainted renderer is gone. Its pointer is dead by
    // now, so the rock alone is read.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Texture(*rock), "Rock");
}

// The signal depends on having renderers at all, not on one being repainted: the object with
// another material raises once, the empty one not at all.
TEST_F(ChangeableThemeTest, OtherMaterialsStillRaiseAndNoRenderersRaiseNothing) {
    desert.Texture = "Sand";
    ChangeableTheme* withOthers = nullptr;
    ChangeableTheme* empty = nullptr;
    engine::Renderer* rock = nullptr;
    {
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& a = scene.CreateObject("Others");
        rock = &AddRenderer(a, "Rock", other);
        withOthers = &a.AddComponent<ChangeableTheme>();
        empty = &scene.CreateObject("Empty").AddComponent<ChangeableTheme>();
    }
    int withOthersUpdates = 0;
    int emptyUpdates = 0;
    withOthers->OnUpdated.Subscribe([&] { ++withOthersUpdates; });
    empty->OnUpdated.Subscribe([&] { ++emptyUpdates; });

    withOthers->UpdateTheme(&desert);
    empty->UpdateTheme(&desert);
    EXPECT_EQ(withOthersUpdates, 1);
    EXPECT_FALSE(rock->HasPropertyBlock());
    EXPECT_EQ(emptyUpdates, 0);
}

}  // namespace
