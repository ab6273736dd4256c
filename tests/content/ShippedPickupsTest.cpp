/*
 * Lays pickup templates in the main scene, moves the player onto them and checks what is paid.
 * WalkInto() does the laying and the waiting, and its result tells whether the pickup is gone; the
 * tests compare balances read before and after it. Amounts are compared as differences, so the
 * starting balances do not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/PickupRecipes.h"
#include "engine/scene/Ref.h"
#include "game/economy/Gems.h"
#include "game/economy/Keys.h"
#include "game/economy/Wallet.h"
#include "game/harvest/ResourceParticle.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

struct ShippedPickups : Testing::MainSceneGame {
    // A pickup of `name` laid on the starting land, away from its trees; the player walks in.
    engine::Ref<engine::SceneObject> WalkInto(const char* name) {
        engine::SceneObject& pickup = engine->GetScene().Instantiate(content.Template(name), nullptr);
        pickup.GetTransform().Position({-2.5f, 0, 2.5f});
        // Can still be asked whether the object lives after the pickup is destroyed, which a plain
        // reference cannot.
        engine::Ref<engine::SceneObject> ref(&pickup);
        Frame();
        PlayerAt({-2.5f, 0, 2.5f});
        FramesUntil([&] { return !ref.Alive(); }, 1);
        return ref;
    }
};

struct CurrencyCase {
    const char* pickup;
    bool gems;
};

TEST_F(ShippedPickups, GemsAndKeysPayOnePerPickup) {
    for (const CurrencyCase c : {CurrencyCase{Content::GEM_PICKUP, true}, CurrencyCase{Content::KEY_PICKUP, false}}) {
        const int gems = Wallet::Get<Gems>().Amount();
        const int keys = Wallet::Get<Keys>().Amount();
        EXPECT_FALSE(WalkInto(c.pickup).Alive()) << c.pickup << " is gone once picked up";
        EXPECT_EQ(Wallet::Get<Gems>().Amount(), gems + (c.gems ? 1 : 0)) << c.pickup;
        EXPECT_EQ(Wallet::Get<Keys>().Amount(), keys + (c.gems ? 0 : 1)) << c.pickup;
        // Steps off the spot before the next pickup is laid there, so that one is walked into as
        // well.
        PlayerAt({2.5f, 0, 2.5f});
        Frame();
    }
}

TEST_F(ShippedPickups, AResourcePickupPaysItsBundleAndSendsItFlying) {
    const int before = Balance("Stone").Balance();
    EXPECT_FALSE(WalkInto("StonePickup").Alive());
    // The whole bundle is in the balance while its particle still flies, so payment does not wait
    // for the landing.
    EXPECT_EQ(Balance("Stone").Balance(), before + Content::RESOURCE_PICKUP_AMOUNT);
    std::vector<ResourceParticle*> flying;
    engine->GetScene().FindAllActive(flying);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying.front()->Type(), Kind("Stone"));
    EXPECT_TRUE(flying.front()->Flying());
}

}  // namespace
