/*
 * Plays the main scene through two resource flows, harvesting a tree and paying for a land, and
 * checks which way the particles fly. Both tests run frames until a condition holds or time runs
 * out, then look at the active particles in the scene; the harvest test also asks the particles'
 * pool whether they came back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ContentLibrary.h"
#include "content/PickupRecipes.h"
#include "game/core/ObjectPools.h"
#include "game/harvest/ResourceParticle.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedParticles : Testing::MainSceneGame {
    ObjectPool& Pool(const char* kind) {
        return ObjectPools::Get(*content.Template(std::string(Content::RESOURCE_PARTICLE_PREFIX) + kind)
                                     .PrototypeComponent<ResourceParticle>());
    }
    std::vector<ResourceParticle*> Flying() {
        std::vector<ResourceParticle*> flying;
        engine->GetScene().FindAllActive(flying);
        return flying;
    }
};

TEST_F(ShippedParticles, AHarvestSendsAWoodBurstToTheStripAndItComesBack) {
    ASSERT_NE(PlayerAtTheTree(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Balance("Wood").Balance() > 20; }, 20));
    ASSERT_FALSE(Flying().empty());
    ResourceParticle* burst = Flying().front();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Type(), Kind("Wood"));
    EXPECT_TRUE(burst->ToResource());
    EXPECT_TRUE(burst->Flying());

    // Step away so no new hit starts another burst; the one in the air lands and goes home.
    ASSERT_NE(PlayerAt({2.5f, 0, 2.5f}), nullptr);
    // A pool that was never used would also report nothing unavailable, so the count below is
    // needed to show that it did create particles.
    EXPECT_TRUE(FramesUntil([&] { return Pool("Wood").UnavailableCount() == 0; }, 6));
    EXPECT_GT(Pool("Wood").Count(), 0u);
}

TEST_F(ShippedParticles, PayingForALandSendsBurstsFromTheStrip) {
    Frame();
    Balance("Wood").Balance(500);
    // On the starting land, at the edge of the land below it (100 Wood).
    ASSERT_NE(PlayerAt({-2.5f, 0, 0.6f}), nullptr);
    bool paying = FramesUntil(
        [&] {
            // The direction tells the two flows apart: ToResource is true for a harvest burst and
            // false for one sent out by a payment.
            for (ResourceParticle* p : Flying())
                if (!p->ToResource() && p->Flying()) return true;
            return false;
        },
        5);
    EXPECT_TRUE(paying);
    EXPECT_LT(Balance("Wood").Balance(), 500);
}

}  // namespace
