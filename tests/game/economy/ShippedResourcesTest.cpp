/*
 * Loads the real asset folder and checks that it gives the expected balances, with every starting
 * amount saved and the land counter kept out of the store. A mistake in the content, such as a
 * renamed kind or a broken reference, shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/runtime/Engine.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/Resources.h"
#include "game/persistence/SaveManager.h"

namespace {

using namespace Hatchvale;

// The shipped kinds and starting balances, as the game registers and reads them.
TEST(ShippedResources, LoadIntoOneBalancePerKindWithTheLandCounterInMemory) {
    engine::AssetLibrary library;
    // Both asset kinds are registered before Load reads the folder.
    library.RegisterKind<ResourceType>("Resources");
    library.RegisterKind<BalanceProvider>("Balances");
    library.Load(std::filesystem::path(HATCHVALE_SOURCE_DIR) / "assets");
    engine::AssetLibrary::SetMain(&library);
    {
        // The inner block ends the engine and its services while the library is still the main
        // one.
        engine::Engine engine;
        const BalanceProvider* starting = library.Find<BalanceProvider>("StartingBalances");
        const ResourceType* lands = library.Find<ResourceType>("UnlockedLands");
        ASSERT_NE(starting, nullptr);
        ASSERT_NE(lands, nullptr);
        Resources* resources = nullptr;
        {
            engine::Scene::BuildScope load(engine.GetScene());
            engine::SceneObject& services = engine.GetScene().CreateObject("Services");
            services.AddComponent<SaveManager>();
            resources = &services.AddComponent<Resources>();
            resources->SetStarting(starting);
            resources->SetDisclude(lands);
        }

        std::vector<std::string> names;
        for (const IResource* balance : resources->Current()) names.push_back(balance->Get()->Name());
        // The full list in order, so adding, removing or renaming a shipped kind means changing
        // this line too.
        EXPECT_EQ(names, (std::vector<std::string>{"Crystal", "Gold", "Stone", "UnlockedLands", "Wood"}));
        for (const auto& group : starting->Groups()) {
            // Stops the test here, because the checks below read the key's name.
            ASSERT_NE(group.Key, nullptr);
            EXPECT_NE(group.Key, lands) << "the land counter is not saved, so it has no starting balance";
            EXPECT_EQ(engine.Preferences().GetInt("Resource-" + group.Key->Name(), -1), group.Value);
        }
        EXPECT_FALSE(engine.Preferences().HasKey("Resource-UnlockedLands"));
    }
    engine::AssetLibrary::SetMain(nullptr);
}

}  // namespace
