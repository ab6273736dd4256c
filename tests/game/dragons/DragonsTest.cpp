/*
 * Tests the registry of dragon records: what a record counts and signals, how it is kept as JSON
 * text in the preferences store, and how kinds are paired into evolution lines. The fixture fills
 * an asset library with kinds and lines, and Start builds the services that work from it. Restart
 * drops those services and builds them again while the store lives on, so a record has to come
 * back from its text alone. Tests that need more kinds or lines, or a prepared record, put them in
 * place before the services are built.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragons.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/LogCapture.h"

namespace {

using namespace Hatchvale;
using Strings = std::vector<std::string>;

// Two evolution lines (Sprout to Grove, Pebble to Boulder) and one line with no adult. The
// services live on one object so that a test can drop them and build them again over the same
// store, as a restart of the game does.
struct DragonsTest : ::testing::Test {
    DragonsTest() {
        // Both folders are registered before Kind and Line add to them, and the library becomes
        // the main one only when it is filled.
        library.RegisterKind<DragonType>("Dragons");
        library.RegisterKind<DragonEvolutionSettings>("Evolutions");
        sprout = Kind("Sprout");
        grove = Kind("Grove");
        pebble = Kind("Pebble");
        boulder = Kind("Boulder");
        Line("SproutToGrove", sprout, grove);
        Line("PebbleToBoulder", pebble, boulder);
        engine::AssetLibrary::SetMain(&library);
    }
    // The body of a destructor runs before the members are destroyed, so the main library is unset
    // before this one goes away.
    ~DragonsTest() override { engine::AssetLibrary::SetMain(nullptr); }

    // The library takes ownership. The pointer it returns is what tests use to look up the record
    // of this kind.
    const DragonType* Kind(const char* name) {
        auto type = std::make_unique<DragonType>();
        type->Name(name);
        return library.Add("Dragons", name, std::move(type));
    }
    // Either side may be null, which makes the line an unassigned one.
    void Line(const char* name, const DragonType* baby, const DragonType* adult) {
        auto line = std::make_unique<DragonEvolutionSettings>();
        line->Baby = baby;
        line->Adult = adult;
        library.Add("Evolutions", name, std::move(line));
    }

    Dragons& Start() {
        engine::Scene::BuildScope load(engine.GetScene());
        services = &engine.GetScene().CreateObject("Services");
        services->AddComponent<SaveManager>();
        return services->AddComponent<Dragons>();
    }
    // Needs an earlier Start, because services is null until then. A frame passes between dropping
    // the old services and building new ones, and references into the old registry must not be
    // used afterwards.
    Dragons& Restart() {
        engine.GetScene().Destroy(*services);
        engine.Frame(1 / 60.f);
        return Start();
    }
    // The fallback "none" is no valid record, so it marks a key that was not written.
    std::string Stored(const char* name) const {
        return store.GetString(std::string("Dragon-") + name + "_Data", "none");
    }

    // Declared before the engine, so it is destroyed after it.
    engine::AssetLibrary library;
    engine::Engine engine;  // an in-memory store as the main one
    // Refers into the engine and so has to be declared below it.
    engine::PreferencesStore& store = engine.Preferences();
    engine::SceneObject* services = nullptr;
    const DragonType* sprout = nullptr;
    const DragonType* grove = nullptr;
    const DragonType* pebble = nullptr;
    const DragonType* boulder = nullptr;
};

TEST_F(DragonsTest, FreshInstallHasEmptyRecordsAndWritesNothing) {
    Dragons& dragons = Start();
    ASSERT_EQ(dragons.TotalCount(), 4);
    EXPECT_EQ(dragons.Current()[0]->Type, sprout);  // the folder's order
    EXPECT_EQ(dragons.Current()[3]->Type, boulder);
    for (const Dragon* dragon : dragons.Current()) {
        EXPECT_EQ(dragon->Count(), 0);
        EXPECT_FALSE(dragon->Unlocked());
        EXPECT_FALSE(dragon->UnlockedThisLevel());
    }
    EXPECT_EQ(dragons.UnlockedCount(), 0);
    // Building the registry gives each kind a record in memory but does not create its key.
    EXPECT_EQ(Stored("Sprout"), "none");
}

TEST_F(DragonsTest, UnlockSignalsOnceWithTheOldFlagsThenCountsAndSaves) {
    Dragons& dragons = Start();
    Dragon& record = *dragons.Get(sprout);
    Strings events;
    // Reads the flag while the signal is being raised. It still has its old value then, so a
    // listener can tell a new kind from a known one.
    record.OnNewlyUnlocked.Subscribe([&](Dragon& unlocked) {
        events.push_back(std::string("unlocked, was ") + (unlocked.Unlocked() ? "known" : "new"));
    });
    dragons.OnNewlyUnlocked.Subscribe([&](Dragon& unlocked) {
        EXPECT_EQ(&unlocked, &record);
        events.push_back("forwarded");
    });
    record.OnCountUpdated.Subscribe([&](int count) { events.push_back("count " + std::to_string(count)); });
    dragons.OnAnyCountUpdated.Subscribe([&] { events.push_back("any count"); });

    // The registry listens from set-up on, so it hears each signal first.
    record.Unlock();
    EXPECT_EQ(events, (Strings{"forwarded", "unlocked, was new", "any count", "count 1"}));
    EXPECT_TRUE(record.Unlocked());
    EXPECT_TRUE(record.IsUnlocked());
    EXPECT_TRUE(record.UnlockedThisLevel());
    // The whole text is compared, so the names and the order of the members are fixed here as
    // well.
    EXPECT_EQ(Stored("Sprout"), R"({"Count":1,"Unlocked":true,"UnlockedThisLevel":true})");

    events.clear();
    // A known kind signals again in the same order; only the count grows.
    record.Unlock();
    EXPECT_EQ(events, (Strings{"forwarded", "unlocked, was known", "any count", "count 2"}));
    EXPECT_EQ(record.Count(), 2);
    // Counts kinds, not dragons: two of the same kind make 1.
    EXPECT_EQ(dragons.UnlockedCount(), 1);
    EXPECT_EQ(Stored("Grove"), "none");

    // Clears only the flag for this level and saves at once, while the count and the lasting flag
    // stay.
    dragons.Reset();  // the level report
    EXPECT_FALSE(record.UnlockedThisLevel());
    EXPECT_TRUE(record.Unlocked());
    EXPECT_EQ(record.Count(), 2);
    EXPECT_EQ(Stored("Sprout"), R"({"Count":2,"Unlocked":true,"UnlockedThisLevel":false})");
}

TEST_F(DragonsTest, RecordsSurviveARestartAndCountsGoToZeroWhenTheSaveIsWiped) {
    // A pointer and not a reference, because each Restart yields a new registry to point at.
    Dragons* dragons = &Start();
    dragons->Get(sprout)->Unlock();
    dragons->Get(sprout)->Unlock();
    dragons->Get(boulder)->Unlock();

    dragons = &Restart();
    EXPECT_EQ(dragons->Get(sprout)->Count(), 2);
    EXPECT_TRUE(dragons->Get(sprout)->Unlocked());
    // A restart in the middle of a level keeps this flag; only Reset clears it.
    EXPECT_TRUE(dragons->Get(boulder)->UnlockedThisLevel());
    EXPECT_EQ(dragons->UnlockedCount(), 2);

    std::vector<int> counts;
    dragons->Get(sprout)->OnCountUpdated.Subscribe([&](int count) { counts.push_back(count); });
    int anyCount = 0;
    dragons->OnAnyCountUpdated.Subscribe([&] { ++anyCount; });
    dragons->Reset();  // the level report, then its wipe
    MonoServices::Get<SaveManager>()->Clear();

    // Reset signals no count, and the wipe signals a single zero.
    EXPECT_EQ(counts, std::vector<int>{0});
    // Four kinds give four signals, including Grove and Pebble, which were not unlocked.
    EXPECT_EQ(anyCount, 4);  // every record writes itself back
    // Follows the counts, which are now zero, and not the Unlocked flags, which stay set.
    EXPECT_EQ(dragons->UnlockedCount(), 0);
    EXPECT_TRUE(dragons->Get(sprout)->Unlocked());  // the book still knows the kind
    EXPECT_EQ(Stored("Sprout"), R"({"Count":0,"Unlocked":true,"UnlockedThisLevel":false})");
    // Grove had no key before. Writing back after the wipe creates one even for an untouched
    // record.
    EXPECT_EQ(Stored("Grove"), R"({"Count":0,"Unlocked":false,"UnlockedThisLevel":false})");

    dragons = &Restart();
    EXPECT_EQ(dragons->Get(sprout)->Count(), 0);
    EXPECT_TRUE(dragons->Get(sprout)->Unlocked());
}

// Numbers out of range are pulled to the nearest limit: -5 becomes 0 and 99999999999 becomes
// 2147483647. A missing member takes its default, an unknown one is dropped, and loading writes
// the tidied text back.
TEST_F(DragonsTest, StoredRecordsAreReadLeniently) {
    struct Case {
        const char* what;
        const char* stored;
        int count;
        bool unlocked;
        bool thisLevel;
        const char* afterLoad;  // the stored text once loaded
    };
    const Case cases[] = {
        {"a negative count", R"({"Count":-5,"Unlocked":true,"UnlockedThisLevel":false})", 0, true, false,
         R"({"Count":0,"Unlocked":true,"UnlockedThisLevel":false})"},
        {"a count beyond int", R"({"Count":99999999999,"Unlocked":false,"UnlockedThisLevel":false})",
         std::numeric_limits<int>::max(), false, false,
         R"({"Count":2147483647,"Unlocked":false,"UnlockedThisLevel":false})"},
        {"members missing or unknown, in another order", R"({"UnlockedThisLevel":true,"Skin":"Red","Count":3})", 3,
         false, true, R"({"Count":3,"Unlocked":false,"UnlockedThisLevel":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.SetString("Dragon-Pebble_Data", c.stored);
        // The text has to be in the store before this line, since the record is read while the
        // services are built. Only the first case finds no services yet.
        Dragons& dragons = services ? Restart() : Start();
        const Dragon& record = *dragons.Get(pebble);
        EXPECT_EQ(record.Count(), c.count);
        EXPECT_EQ(record.Unlocked(), c.unlocked);
        EXPECT_EQ(record.UnlockedThisLevel(), c.thisLevel);
        EXPECT_EQ(Stored("Pebble"), c.afterLoad);
    }
}

TEST_F(DragonsTest, AnUnreadableRecordStartsFreshSaysWhichAndIsKeptUntilTheNextChange) {
    // These fail for different reasons, among them plain text, an array, a string or a fraction as
    // the count, a number as a flag and a missing closing brace. A whole number out of range is
    // not among them, as that is only clamped.
    const char* unreadable[] = {"",
                                "garbage",
                                "[1,2]",
                                R"({"Count":"two"})",
                                R"({"Count":1.5})",
                                R"({"Count":1,"Unlocked":1})",
                                R"({"Count":1)"};
    for (const char* stored : unreadable) {
        SCOPED_TRACE(stored);
        Testing::LogCapture log;
        store.SetString("Dragon-Pebble_Data", stored);
        Dragons& dragons = services ? Restart() : Start();
        Dragon& record = *dragons.Get(pebble);
        EXPECT_EQ(record.Count(), 0);
        EXPECT_FALSE(record.Unlocked());
        // Unlike a readable record, this one is not rewritten on loading.
        EXPECT_EQ(Stored("Pebble"), stored);
        ASSERT_EQ(log.warnings.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this checks the
        // prefix and leaves the reason that follows it open.
        EXPECT_EQ(
            log.warnings[0].rfind(
                "Dragon :: the saved record \"Dragon-Pebble_Data\" (" + std::string(stored) + ") cannot be read: ", 0),
            0u)
            << log.warnings[0];
    }
    Testing::LogCapture log;
    Dragons& dragons = Restart();  // the last one is still stored, and says so again
    EXPECT_EQ(log.warnings.size(), 1u);
    // Counting starts from the fresh record, so the result is 1, and this first change replaces
    // the unreadable text.
    dragons.Get(pebble)->Unlock();
    EXPECT_EQ(Stored("Pebble"), R"({"Count":1,"Unlocked":true,"UnlockedThisLevel":true})");
}

TEST_F(DragonsTest, EvolutionLinesPairBabiesWithAdults) {
    // Kind and line are added before Start, so that the graph is built with them.
    const DragonType* hatchling = Kind("Hatchling");
    Line("HatchlingAlone", hatchling, nullptr);
    Testing::LogCapture log;
    Dragons& dragons = Start();
    const EvolutionGraph& graph = dragons.Graph();

    ASSERT_EQ(graph.Evolutions().size(), 3u);  // the unassigned line is still listed
    const DragonEvolution* line = graph.Get(sprout);
    ASSERT_NE(line, nullptr);
    // Either side of a line finds the same entry, not an equal copy.
    EXPECT_EQ(graph.Get(grove), line);
    EXPECT_EQ(line->Settings->Name(), "SproutToGrove");
    EXPECT_EQ(line->GetBaby(), dragons.Get(sprout));
    EXPECT_EQ(line->GetAdult(), dragons.Get(grove));
    EXPECT_EQ(graph.Get(boulder), &graph.Evolutions()[1]);
    EXPECT_FALSE(line->Contains(pebble));
    EXPECT_EQ(graph.Get(hatchling), &graph.Evolutions()[2]);
    EXPECT_EQ(graph.Get(nullptr), nullptr);  // no kind is not the missing adult
    EXPECT_EQ(graph.Evolutions()[2].GetAdult(), nullptr);

    // The first warning is about the line without an adult, the second comes from looking up the
    // null kind and the third from asking that line for its adult.
    EXPECT_EQ(log.warnings, (Strings{"Evolution Adult or Child unassigned :: HatchlingAlone. Must Fix.",
                                     "Dragon Evolution Doesn't Exist. Must Fix. Returning Null.",
                                     "Dragon Doesn't Exist. Returning Null. Must Fix."}));
}

TEST_F(DragonsTest, UnknownKindsAndSharedNamesAreLogged) {
    // The key is made from the name inside the kind, not from the asset's name, so SproutCopy
    // collides with Sprout.
    auto shared = std::make_unique<DragonType>();
    shared->Name("Sprout");  // would write "Dragon-Sprout_Data" too
    library.Add("Dragons", "SproutCopy", std::move(shared));
    auto orphan = std::make_unique<DragonType>();
    // Added outside the "Dragons" folder, so the pointer is valid but the registry has no record
    // for it.
    const DragonType* unknown = library.Add("Orphan", std::move(orphan));
    Testing::LogCapture log;
    Dragons& dragons = Start();

    EXPECT_EQ(dragons.Get(unknown), nullptr);
    // The fixture's four kinds and the copy: a shared name is reported, but the kind still gets a
    // record.
    EXPECT_EQ(dragons.TotalCount(), 5);
    EXPECT_EQ(log.warnings, (Strings{"Dragon :: Sprout and SproutCopy share the name \"Sprout\" and so one saved "
                                     "record. Must Fix.",
                                     "Dragon Doesn't Exist. Returning Null. Must Fix."}));
}

}  // namespace
