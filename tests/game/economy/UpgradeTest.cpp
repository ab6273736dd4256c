/*
 * Buys multiplier upgrades with one resource and checks the price, the multiplier raised on
 * another, and what the store keeps. The upgrade finds its balances through the running services,
 * so Start must come before any purchase. The fixture owns the upgrade and the manager gets only a
 * pointer, which is why the same upgrade lives on through a restart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetLibrary.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/ResourceMultiplierUpgrade.h"
#include "game/economy/ResourceType.h"
#include "game/economy/Resources.h"
#include "game/economy/UpgradeManager.h"
#include "game/persistence/SaveManager.h"

namespace {

using namespace Hatchvale;

// Wood paid for a Stone multiplier, 100 at first and 85 more with every purchase.
struct UpgradeTest : ::testing::Test {
    UpgradeTest() {
        library.RegisterKind<ResourceType>("Resources");
        // Walks over the addresses of the two members, so that each gets its kind and the address
        // decides the asset's name.
        for (auto** kind : {&wood, &stone}) {
            auto type = std::make_unique<ResourceType>();
            *kind = library.Add("Resources", kind == &wood ? "Wood" : "Stone", std::move(type));
        }
        engine::AssetLibrary::SetMain(&library);
        upgrade = std::make_unique<ResourceMultiplierUpgrade>("StoneYield", stone, wood, 100);
        Start();
    }
    ~UpgradeTest() override { engine::AssetLibrary::SetMain(nullptr); }
    void Start() {
        engine::Scene::BuildScope load(engine.GetScene());
        services = &engine.GetScene().CreateObject("Services");
        services->AddComponent<SaveManager>();
        services->AddComponent<Resources>();
        manager = &services->AddComponent<UpgradeManager>();
        manager->SetUpgrades({upgrade.get()});
    }
    // The old services are gone and unregistered before new ones are made. Load comes last because
    // the upgrade was not rebuilt: it must read its saved price again with the new balances in
    // place.
    void Restart() {
        engine.GetScene().Destroy(*services);
        engine.Frame(1 / 60.f);
        MonoServices::Clear();
        Start();
        upgrade->Load();
    }
    // Looks the balance up on each call, so it still works after Restart has replaced the
    // registry.
    IResource& Balance(const ResourceType* kind) { return *MonoServices::Get<Resources>()->Get(kind); }

    engine::AssetLibrary library;
    engine::Engine engine;
    const ResourceType* wood = nullptr;
    const ResourceType* stone = nullptr;
    std::unique_ptr<ResourceMultiplierUpgrade> upgrade;
    engine::SceneObject* services = nullptr;
    UpgradeManager* manager = nullptr;
};

TEST_F(UpgradeTest, TwoPurchasesRaiseTheMultiplierAndThePriceAndTheWipePutsBothBack) {
    // Enough for exactly two purchases: 300 - 100 - 185 leaves 15, short of the third price of
    // 270.
    Balance(wood).Balance(300);
    EXPECT_EQ(upgrade->CurrentCost(), 100);
    EXPECT_FLOAT_EQ(upgrade->CurrentMultiplier(), 1.0f);
    ASSERT_TRUE(upgrade->CanBuy());
    upgrade->Buy();
    EXPECT_FLOAT_EQ(Balance(stone).Multiplier(), 1.1f);
    EXPECT_EQ(upgrade->CurrentCost(), 185);
    EXPECT_EQ(Balance(wood).Balance(), 200);
    ASSERT_TRUE(upgrade->CanBuy());
    upgrade->Buy();
    EXPECT_FLOAT_EQ(Balance(stone).Multiplier(), 1.2f);
    // Each purchase adds 0.1 to the multiplier, starting from 1.
    EXPECT_FLOAT_EQ(upgrade->NextMultiplier(), 1.3f);
    EXPECT_EQ(upgrade->CurrentCost(), 270);
    EXPECT_EQ(Balance(wood).Balance(), 15);
    EXPECT_FALSE(upgrade->CanBuy());
    EXPECT_EQ(engine.Preferences().GetInt("StoneYield_CurrentCost", -1), 270);

    Restart();  // the price and the multiplier are kept
    EXPECT_EQ(upgrade->CurrentCost(), 270);
    EXPECT_FLOAT_EQ(Balance(stone).Multiplier(), 1.2f);

    // The wipe reaches the upgrade as well, so its price falls from 270 to 100 and the multiplier
    // returns to 1.
    MonoServices::Get<SaveManager>()->Clear();
    EXPECT_EQ(upgrade->CurrentCost(), 100);
    EXPECT_FLOAT_EQ(Balance(stone).Multiplier(), 1.0f);
}

// A steep increment bought at the top of the balance once wrapped the cost past the int range.
TEST_F(UpgradeTest, ACostRisingPastTheLargestBalanceStopsThere) {
    // The first price is 10 below the largest balance, so a full balance can pay it. Adding the
    // increment of 1,000,000 would go beyond the top, so the price stops at the largest balance,
    // and that is also what gets saved.
    ResourceMultiplierUpgrade steep("SteepYield", stone, wood, IResource::MAX_BALANCE - 10, 1'000'000);
    Balance(wood).Balance(IResource::MAX_BALANCE);
    ASSERT_TRUE(steep.CanBuy());
    steep.Buy();
    EXPECT_EQ(steep.CurrentCost(), IResource::MAX_BALANCE);
    EXPECT_EQ(engine.Preferences().GetInt("SteepYield_CurrentCost", -1), IResource::MAX_BALANCE);
}

}  // namespace
