/*
 * Checks how the balance registry loads, limits, saves and signals its balances, and how it gets
 * on with the save manager. Tests call Start to build the services over the engine's in-memory
 * store, and Restart to build them again over the values left there. Saved kinds are mirrored in
 * the store under "Resource-" and their name, while the lands counter lives in memory alone. That
 * is why many checks look at both the balance and the store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/DiscludeResources.h"
#include "game/economy/Resources.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/LogCapture.h"

namespace {

using namespace Hatchvale;
using Strings = std::vector<std::string>;
// The trailing underscores keep these names apart from the standard INT_MAX and INT_MIN macros,
// which the preprocessor would replace.
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();

// Wood, Stone and the unlocked-lands counter in one folder; Wood starts at 50, Stone has no
// starting balance. The services live on one object so that a test can drop them and build them
// again over the same store, as a restart of the game does.
struct ResourcesTest : ::testing::Test {
    // The kinds and the starting balances are in the main library before a test calls Start,
    // because the registry reads its folder while it is set up.
    ResourcesTest() {
        library.RegisterKind<ResourceType>("Resources");
        wood = Kind("Wood");
        stone = Kind("Stone");
        lands = Kind("UnlockedLands");
        auto provider = std::make_unique<BalanceProvider>();
        // Lands gets a 9 that must never show up: it proves that the starting balances are passed
        // over for the kind that is not saved.
        provider->Groups({{wood, 50}, {lands, 9}});
        starting = library.Add("StartingBalances", std::move(provider));
        engine::AssetLibrary::SetMain(&library);
    }
    // Runs before the members go, so the engine is destroyed with no main library set. The library
    // is declared above the engine and so still owns the kinds at that point.
    ~ResourcesTest() override { engine::AssetLibrary::SetMain(nullptr); }

    // The asset name and the kind's own name can differ, which lets a test put two assets with one
    // name in the folder. The saved key is made from the kind's name.
    const ResourceType* Kind(const char* name, const char* assetName = nullptr) {
        auto type = std::make_unique<ResourceType>();
        type->Name(name);
        return library.Add("Resources", assetName ? assetName : name, std::move(type));
    }

    // The setters are called within the build scope, so the registry has its starting balances,
    // left-out kind and folder before the build is over.
    Resources& Start(const std::string& folder = "Resources") {
        engine::Scene::BuildScope load(engine.GetScene());
        services = &engine.GetScene().CreateObject("Services");
        services->AddComponent<SaveManager>();
        Resources& resources = services->AddComponent<Resources>();
        resources.SetStarting(starting);
        resources.SetDisclude(lands);
        resources.SetFolder(folder);
        return resources;
    }
    // The frame between the two steps lets the destroyed services really go before new ones are
    // made. References from an earlier Start are dead afterwards, so callers must take the one
    // returned here.
    Resources& Restart() {
        engine.GetScene().Destroy(*services);
        engine.Frame(1 / 60.f);
        return Start();
    }
    void Wipe() { MonoServices::Get<SaveManager>()->Clear(); }

    engine::AssetLibrary library;
    engine::Engine engine;  // an in-memory store as the main one
    // Bound to the engine's own store, so it has to be declared after the engine. It stays valid
    // across Restart, which replaces only the services.
    engine::PreferencesStore& store = engine.Preferences();
    engine::SceneObject* services = nullptr;
    const ResourceType* wood = nullptr;
    const ResourceType* stone = nullptr;
    const ResourceType* lands = nullptr;
    const BalanceProvider* starting = nullptr;
};

TEST_F(ResourcesTest, FreshInstallStartsFromTheProviderAndSavesOnlyTheSavedKinds) {
    Resources& resources = Start();

    ASSERT_EQ(resources.Current().size(), 3u);
    EXPECT_EQ(resources.Current()[0]->Get(), wood);  // the folder's order
    EXPECT_EQ(resources.Current()[2]->Get(), lands);
    EXPECT_EQ(resources.Get(wood)->Balance(), 50);
    EXPECT_EQ(resources.Get(stone)->Balance(), 0);
    EXPECT_EQ(resources.Get(lands)->Balance(), 0);  // owned: the provider does not apply
    EXPECT_EQ(resources.Get(wood)->Multiplier(), 1.f);

    // The default of -1 tells a missing key from a saved 0, which matters for Stone below.
    EXPECT_EQ(store.GetInt("Resource-Wood", -1), 50);
    EXPECT_EQ(store.GetFloat("Resource-Wood_Multiplier", -1), 1.f);
    EXPECT_EQ(store.GetInt("Resource-Stone", -1), 0);
    EXPECT_TRUE(store.HasKey("Resource-Stone_Multiplier"));
    EXPECT_FALSE(store.HasKey("Resource-UnlockedLands"));
    EXPECT_FALSE(store.HasKey("Resource-UnlockedLands_Multiplier"));
}

TEST_F(ResourcesTest, BalancesClampWithoutOverflowAndSignalInOrder) {
    enum Op { ADD, REMOVE, SET };
    struct Case {
        const char* what;
        int start;
        Op op;
        int amount;
        int expected;
    };
    // The amounts at the int limits would overflow in plain int arithmetic. Removing the lowest
    // int from 10 means adding 2147483648, so the result stops at the largest int, while adding
    // -20 to 10 stops at 0.
    const Case cases[] = {
        {"add", 10, ADD, 5, 15},
        {"add negative", 10, ADD, -20, 0},
        {"add past the top", 10, ADD, INT_MAX_, INT_MAX_},
        {"remove", 10, REMOVE, 4, 6},
        {"remove more than held", 10, REMOVE, 30, 0},
        {"remove the lowest int", 10, REMOVE, INT_MIN_, INT_MAX_},
        {"set below zero", 10, SET, -3, 0},
        {"set unchanged", 10, SET, 10, 10},
    };
    Resources& resources = Start();
    // Both sorts of balance must keep the same limits and signals. Only wood has a stored value to
    // compare.
    for (const ResourceType* type : {wood, lands}) {
        IResource& balance = *resources.Get(type);
        for (const Case& c : cases) {
            SCOPED_TRACE(type->Name() + ": " + c.what);
            // Set before the subscriptions, so that its own signal does not land in the events.
            balance.Balance(c.start);
            Strings events;
            auto updated = balance.OnUpdated().Subscribe([&](IResource& changed) {
                EXPECT_EQ(&changed, &balance);
                // Saved before anyone hears of it.
                if (type == wood) {
                    EXPECT_EQ(store.GetInt("Resource-Wood", -1), changed.Balance());
                }
                events.push_back("updated " + std::to_string(changed.Balance()));
            });
            auto added =
                balance.OnAdded().Subscribe([&](int amount) { events.push_back("added " + std::to_string(amount)); });
            auto relayed = resources.OnUpdated.Subscribe([&](IResource& changed) {
                EXPECT_EQ(&changed, &balance);
                events.push_back("relayed");
            });

            if (c.op == ADD) balance.Add(c.amount);
            if (c.op == REMOVE) balance.Remove(c.amount);
            if (c.op == SET) balance.Balance(c.amount);

            // The registry listens from set-up on, so its relay comes first.
            Strings expected = {"relayed", "updated " + std::to_string(c.expected)};
            if (c.op == ADD) expected.push_back("added " + std::to_string(c.amount));  // the amount asked for
            // Comparing the whole list also shows that removing and setting raise no added signal,
            // and that setting 10 over 10 still raises an update.
            EXPECT_EQ(events, expected);
            EXPECT_EQ(balance.Balance(), c.expected);
            // The callbacks refer to locals of this pass, so they must be gone before the next
            // case begins.
            balance.OnUpdated().Unsubscribe(updated);
            balance.OnAdded().Unsubscribe(added);
            resources.OnUpdated.Unsubscribe(relayed);
        }
    }
    EXPECT_FALSE(store.HasKey("Resource-UnlockedLands"));
}

TEST_F(ResourcesTest, MultiplierStaysWithinOneAndTheLargestFloat) {
    struct Case {
        const char* what;
        float value;
        float expected;
    };
    // Not-a-number compares false with everything, so a careless clamp would let it through. Here
    // it has to end at 1, and infinity at the largest finite float.
    const Case cases[] = {
        {"raised", 2.5f, 2.5f},
        {"below one", 0.5f, 1.f},
        {"negative", -4.f, 1.f},
        {"not a number", std::nanf(""), 1.f},
        {"infinite", std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()},
    };
    Resources& resources = Start();
    for (const ResourceType* type : {wood, lands}) {
        IResource& balance = *resources.Get(type);
        for (const Case& c : cases) {
            SCOPED_TRACE(type->Name() + ": " + c.what);
            std::vector<float> signalled;
            auto token = balance.OnMultiplierUpdated().Subscribe([&](float value) { signalled.push_back(value); });
            balance.Multiplier(c.value);
            balance.OnMultiplierUpdated().Unsubscribe(token);
            EXPECT_EQ(balance.Multiplier(), c.expected);
            // Listeners get the limited value, not the one passed in: 0.5 is heard as 1. The
            // negative case then sets 1 over 1 and is still signalled once.
            EXPECT_EQ(signalled, std::vector<float>{c.expected});
            if (type == wood) {
                EXPECT_EQ(store.GetFloat("Resource-Wood_Multiplier", -1), c.expected);
            }
        }
    }
    EXPECT_FALSE(store.HasKey("Resource-UnlockedLands_Multiplier"));
}

TEST_F(ResourcesTest, RestartLoadsSavedValuesClampsEditedOnesAndForgetsTheOwnedKind) {
    // A pointer rather than a reference, because Restart replaces the registry.
    Resources* resources = &Start();
    resources->Get(wood)->Add(25);
    resources->Get(wood)->Multiplier(2);
    resources->Get(lands)->Add(4);
    // Written behind the back of the live Stone balance, which still holds 0. Nothing may change
    // Stone before the restart, or its own save would replace the edited value.
    store.SetInt("Resource-Stone", -7);  // edited by hand
    store.SetFloat("Resource-Stone_Multiplier", 0.25f);

    resources = &Restart();
    // The saved 50 + 25 comes back. The starting 50 is neither added again nor put in its place.
    EXPECT_EQ(resources->Get(wood)->Balance(), 75);
    EXPECT_EQ(resources->Get(wood)->Multiplier(), 2.f);
    EXPECT_EQ(resources->Get(stone)->Balance(), 0);
    EXPECT_EQ(resources->Get(stone)->Multiplier(), 1.f);
    EXPECT_EQ(store.GetInt("Resource-Stone", -1), 0);  // the clamped values are written back
    EXPECT_EQ(store.GetFloat("Resource-Stone_Multiplier", -1), 1.f);
    // The 4 added above was held in memory only, and the provider's 9 does not apply either.
    EXPECT_EQ(resources->Get(lands)->Balance(), 0);
}

TEST_F(ResourcesTest, WipingTheSaveRestoresStartingBalancesAndKeepsMultipliers) {
    Resources& resources = Start();
    resources.Get(wood)->Add(100);
    resources.Get(wood)->Multiplier(3);
    resources.Get(stone)->Add(8);
    resources.Get(lands)->Add(5);
    std::vector<const IResource*> relayed;
    // Subscribed after the changes above, so the list holds only what the wipe causes.
    resources.OnUpdated.Subscribe([&](IResource& changed) { relayed.push_back(&changed); });

    Wipe();

    // Each balance signals the wipe exactly once, in the folder's order, the unsaved one included.
    EXPECT_EQ(relayed,
              (std::vector<const IResource*>{resources.Get(wood), resources.Get(stone), resources.Get(lands)}));
    EXPECT_EQ(resources.Get(wood)->Balance(), 50);
    EXPECT_EQ(resources.Get(stone)->Balance(), 0);
    EXPECT_EQ(resources.Get(lands)->Balance(), 0);
    EXPECT_EQ(resources.Get(wood)->Multiplier(), 3.f);  // the upgrades put their own back
    // The key is there again after the wipe because resetting a saved balance also writes it.
    EXPECT_EQ(store.GetInt("Resource-Wood", -1), 50);
    EXPECT_EQ(store.GetInt("Resource-Stone", -1), 0);
    EXPECT_FALSE(store.HasKey("Resource-UnlockedLands"));
}

TEST_F(ResourcesTest, ContentMistakesAreLoggedWithANeutralResult) {
    // Opened before Start, since the first warning comes while the balances are being made.
    Testing::LogCapture log;
    auto orphan = std::make_unique<ResourceType>();
    // Added outside the Resources folder, so the registry makes no balance for it.
    const ResourceType* unknown = library.Add("Orphan", std::move(orphan));
    Kind("Wood", "Wood2");  // a second kind named Wood: both would write "Resource-Wood"
    Resources& resources = Start();

    EXPECT_EQ(resources.Get(unknown), nullptr);
    EXPECT_EQ(resources.Get(nullptr), nullptr);
    // The second Wood still gets a balance of its own next to the fixture's three. The clash is
    // only reported.
    EXPECT_EQ(resources.Current().size(), 4u);
    EXPECT_EQ(log.warnings,
              (Strings{"Resource :: Wood and Wood2 share the name \"Wood\" and so one saved balance. Must Fix.",
                       "Resource Doesn't Exist. Returning Null. Must Fix.",
                       "Resource Doesn't Exist. Returning Null. Must Fix."}));
}

TEST_F(ResourcesTest, AMissingFolderGivesNoBalancesAndSaysSo) {
    Testing::LogCapture log;
    Resources& resources = Start("NoSuchFolder");
    // The list is empty rather than the start failing, and a single warning names the kind of
    // asset that was looked for.
    EXPECT_TRUE(resources.Current().empty());
    EXPECT_EQ(log.warnings, (Strings{"Resource :: Hatchvale::ResourceType Is Null Or Empty. Must Fix."}));
}

TEST_F(ResourcesTest, BalancesLetGoOfTheSaveManagerWhicheverGoesFirst) {
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject* saves = nullptr;
    engine::SceneObject* economy = nullptr;
    // Puts the save manager and the registry on separate objects, unlike Start, so that either can
    // be destroyed alone. Each call points saves and economy at the new objects.
    auto build = [&]() -> SaveManager& {
        engine::Scene::BuildScope load(scene);
        saves = &scene.CreateObject("Saves");
        SaveManager& manager = saves->AddComponent<SaveManager>();
        economy = &scene.CreateObject("Economy");
        economy->AddComponent<Resources>().SetStarting(starting);
        return manager;
    };

    // The balances go and the save manager stays: its next wipe must not reach them.
    SaveManager& survivor = build();
    // One listener for each of the three balances.
    EXPECT_EQ(survivor.OnDeleted.Count(), 3u);
    scene.Destroy(*economy);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(survivor.OnDeleted.Count(), 0u);
    // A balance still subscribed here would be called after its destruction.
    survivor.Clear();
    scene.Destroy(*saves);
    engine.Frame(1 / 60.f);

    // The save manager goes first; the balances outlive it and must not touch it on their way out.
    build();
    scene.Destroy(*saves);
    engine.Frame(1 / 60.f);
    // Nothing is expected after this: the check is that the balances can go without reaching for
    // the destroyed manager.
    scene.Destroy(*economy);
    engine.Frame(1 / 60.f);
}

TEST(DiscludeResources, ListsKindsByIdentity) {
    ResourceType wood, lands, otherLands;
    lands.Name("UnlockedLands");
    // The same name as the listed kind, so a comparison by name would wrongly report this one as
    // left out.
    otherLands.Name("UnlockedLands");
    DiscludeResources discludes;
    discludes.ResourcesList({&lands});
    EXPECT_TRUE(discludes.Discluded(&lands));
    EXPECT_FALSE(discludes.Discluded(&otherLands));
    EXPECT_FALSE(discludes.Discluded(&wood));
    EXPECT_FALSE(discludes.Discluded(nullptr));
}

}  // namespace
