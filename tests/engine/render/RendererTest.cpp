/*
 * Checks how a shader property gets its value: a name becomes an integer id, a material holds
 * values under such ids, and a renderer answers from its property block first and from its shared
 * material where the block is silent. A block reaches a renderer either copied in by
 * SetPropertyBlock or held jointly through SharePropertyBlock. In both cases a later change on one
 * renderer must not show on another renderer or on the material.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Zero is kept free to mean no property. Name answers with an empty string for it and for 1 << 30,
// an id not handed out here, so asking about an unknown id does not fail.
TEST(ShaderProperty, IdsAreStableNonZeroAndNameTheirProperty) {
    const int color = ShaderProperty::ToId("_Color");
    const int main = ShaderProperty::ToId("_MainTex");
    EXPECT_NE(color, 0);
    EXPECT_NE(color, main);
    EXPECT_EQ(ShaderProperty::ToId(std::string("_Color")), color);
    EXPECT_EQ(ShaderProperty::Name(color), "_Color");
    EXPECT_EQ(ShaderProperty::Name(0), "");
    EXPECT_EQ(ShaderProperty::Name(1 << 30), "");
}

TEST(Renderer, ABlockOverridesItsRendererOnlyAndIsReplacedAsAWhole) {
    Scene scene;
    const int color = ShaderProperty::ToId("_Color");
    const int glow = ShaderProperty::ToId("_Glow");
    const int main = ShaderProperty::ToId("_MainTex");
    Material shared("Bark");
    shared.SetColor(color, Rgba{0.5f, 0.4f, 0.3f});
    shared.SetFloat(glow, 0.25f);
    shared.SetTexture(main, "bark");
    auto& a = scene.CreateObject("a").AddComponent<Renderer>();
    auto& b = scene.CreateObject("b").AddComponent<Renderer>();
    a.SharedMaterial(&shared);
    b.SharedMaterial(&shared);

    MaterialPropertyBlock block;
    block.SetColor(color, Rgba{1, 0, 0});
    block.SetColor(color, Rgba{0, 1, 0});  // a second write replaces the first
    block.SetTexture(main, "moss");
    a.SetPropertyBlock(block);
    block.SetColor(color, Rgba{0, 0, 1});  // the renderer keeps its own copy

    EXPECT_EQ(a.GetColor(color), (Rgba{0, 1, 0}));
    EXPECT_EQ(a.GetTexture(main), "moss");
    EXPECT_FLOAT_EQ(a.GetFloat(glow), 0.25f);  // not overridden: the material's value
    EXPECT_EQ(b.GetColor(color), (Rgba{0.5f, 0.4f, 0.3f}));
    EXPECT_EQ(shared.GetColor(color), (Rgba{0.5f, 0.4f, 0.3f}));

    MaterialPropertyBlock read;
    // Filled beforehand to show that GetPropertyBlock replaces what the target holds. If it merged
    // instead, the 9 would survive and HasFloat would be true.
    read.SetFloat(glow, 9);
    a.GetPropertyBlock(read);
    EXPECT_FALSE(read.HasFloat(glow));
    EXPECT_EQ(read.GetColor(color), (Rgba{0, 1, 0}));

    MaterialPropertyBlock colourOnly;
    // This block has no texture, so once it replaces the earlier one "moss" is gone and the lookup
    // falls back to the material's "bark".
    colourOnly.SetColor(color, Rgba{0, 0, 0, 0.5f});
    a.SetPropertyBlock(colourOnly);
    EXPECT_EQ(a.GetTexture(main), "bark");
    a.SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(a.HasPropertyBlock());
    EXPECT_EQ(a.GetColor(color), shared.GetColor(color));
}

// A block handed to several renderers shows on each; a block set later on one of them is its own
// and leaves the others as they were.
TEST(Renderer, ASharedBlockShowsOnEachUntilOneIsGivenItsOwn) {
    Scene scene;
    const int main = ShaderProperty::ToId("_MainTex");
    Material shared("Ground");
    shared.SetTexture(main, "plain");
    auto& a = scene.CreateObject("a").AddComponent<Renderer>();
    auto& b = scene.CreateObject("b").AddComponent<Renderer>();
    auto& c = scene.CreateObject("c").AddComponent<Renderer>();
    for (Renderer* r : {&a, &b, &c}) r->SharedMaterial(&shared);
    EXPECT_FALSE(a.HasPropertyBlock());
    EXPECT_EQ(a.GetTexture(main), "plain");

    auto meadow = std::make_shared<MaterialPropertyBlock>();
    meadow->SetTexture(main, "meadow");
    a.SharePropertyBlock(meadow);
    b.SharePropertyBlock(meadow);
    // Gives up the test's own reference, so from here the two renderers alone keep the block
    // alive.
    meadow.reset();
    EXPECT_EQ(a.GetTexture(main), "meadow");
    EXPECT_EQ(b.GetTexture(main), "meadow");

    MaterialPropertyBlock lava;
    lava.SetTexture(main, "lava");
    // The block in place is still held by b as well, so this call has to give a its own block.
    // Writing into the shared one would turn b to "lava" too.
    a.SetPropertyBlock(lava);
    a.SetPropertyBlock(lava);  // now its own: written in place
    EXPECT_EQ(a.GetTexture(main), "lava");
    EXPECT_EQ(b.GetTexture(main), "meadow");
    EXPECT_EQ(c.GetTexture(main), "plain");
    b.SetPropertyBlock(MaterialPropertyBlock());  // the last holder of the shared one
    EXPECT_FALSE(b.HasPropertyBlock());
    EXPECT_EQ(a.GetTexture(main), "lava");
}

}  // namespace
