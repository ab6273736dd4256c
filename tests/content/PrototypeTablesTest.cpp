#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/PickupRecipes.h"
#include "content/PriceTagRecipes.h"
#include "engine/scene/Scene.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticleProvider.h"
#include "game/ui/UI_AcquireProvider.h"
#include "game/ui/UI_Buy.h"

namespace {

using namespace Hatchvale;

// The price-tag and particle tables every land asks for hold prototypes of the scene they were
// asked in: asked again in that scene they are the same, and in a later scene they are that
// scene's (a table kept from a scene that has gone would point at freed objects).
TEST(PrototypeTables, HoldThePrototypesOfTheSceneTheyAreAskedIn) {
    Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    engine::AssetLibrary::SetMain(&content.Assets());
    auto check = [&](engine::Scene& scene) {
        const auto* tags = content.PriceTags();
        const auto* particles = content.ResourceParticles();
        ASSERT_FALSE(tags->Groups().empty());
        ASSERT_FALSE(particles->Groups().empty());
        EXPECT_EQ(content.PriceTags(), tags);
        for (const auto& g : tags->Groups()) {
            const std::string name = g.Key->engine::DataAsset::Name();
            EXPECT_EQ(g.Value, content.Template(Content::PRICE_TAG_PREFIX + name).PrototypeComponent<UI_Buy>()) << name;
            ASSERT_NE(g.Value, nullptr) << name;
            EXPECT_EQ(&g.Value->GetScene(), &scene) << name;
        }
        for (const auto& g : particles->Groups()) {
            const std::string name = g.Key->engine::DataAsset::Name();
            EXPECT_EQ(g.Value,
                      content.Template(Content::RESOURCE_PARTICLE_PREFIX + name).PrototypeComponent<ResourceParticle>())
                << name;
            ASSERT_NE(g.Value, nullptr) << name;
            EXPECT_EQ(&g.Value->GetScene(), &scene) << name;
        }
    };
    {
        engine::Scene first;
        check(first);
        check(first);
    }
    {
        engine::Scene second;
        check(second);
    }
    engine::AssetLibrary::SetMain(nullptr);
}

}  // namespace
