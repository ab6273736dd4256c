/*
 * Checks how LevelManager turns a stored level number into a level, and what it writes back.
 * Numbers count from 1 and pick that entry of the list; past the end, a level is drawn among the
 * randomizable ones and its index is stored too. The tests prepare the store, create a manager
 * with MakeManager, then move it with Increment or Decrement and compare level, number, keys and
 * log. Destroying a manager and making another on the same store plays the part of a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MapLevel.h"
#include "game/persistence/SaveManager.h"
#include "tests/kit/LogCapture.h"

namespace {

using namespace Hatchvale;

constexpr const char* ZERO_RANDOMIZABLE = "There Are 0 Levels With Randomizable. Setting Level Randomly. Must Fix.";
constexpr const char* ONE_RANDOMIZABLE = "There Is Only 1 Randomizable. Should Fix.";

struct LevelManagerTest : ::testing::Test {
    void SetUp() override {
        // A fixed seed makes the draws the same on every run, so checks on what was drawn do not
        // fail by chance.
        engine::Random::SeedMain(7);
        saves = &engine.GetScene().CreateObject("SaveManager").AddComponent<SaveManager>();
    }

    // Five levels; the third is played at its number but never drawn at random.
    void MakeLevels(std::vector<bool> randomizable = {true, true, false, true, true}) {
        // Appends to the list, so a second call in one test needs levels.clear() first. Each level
        // has its own allocation, so its address stays valid while the vector grows.
        for (bool r : randomizable) {
            levels.push_back(std::make_unique<MapLevel>());
            levels.back()->Randomizable = r;
        }
    }
    // Hands out plain pointers while levels keeps ownership, so a manager must be gone before the
    // list is cleared.
    std::vector<const Level*> List() const {
        std::vector<const Level*> list;
        for (const auto& level : levels) list.push_back(level.get());
        return list;
    }
    // Turns a level back into its position in the list, counted from 0; null or an unknown level
    // gives -1.
    int IndexOf(const Level* level) const {
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].get() == level) return static_cast<int>(i);
        return -1;
    }
    // The store has to be prepared before this call, since the new manager takes its number from
    // there. The list is set while the build scope is open, and the scope closes on return, so
    // callers can ask for the current level straight away.
    LevelManager& MakeManager() {
        engine::Scene::BuildScope load(engine.GetScene());
        LevelManager& made = engine.GetScene().CreateObject("LevelManager").AddComponent<LevelManager>();
        made.SetLevels(List());
        return made;
    }
    int Current(const LevelManager& manager) const { return IndexOf(manager.GetCurrent<MapLevel>()); }

    engine::Engine engine;
    engine::PreferencesStore& store = engine.Preferences();
    SaveManager* saves = nullptr;
    std::vector<std::unique_ptr<MapLevel>> levels;
};

TEST_F(LevelManagerTest, StoredNumberChoosesTheLevel) {
    struct Case {
        int stored;    // 0: nothing stored
        int expected;  // index into the list; -1: any randomizable one
    };
    // With five levels, 3 gives index 2 although that level is not randomizable, 5 is the last
    // direct hit, and 6 is the first number that needs a draw.
    const Case cases[] = {{0, 0}, {1, 0}, {3, 2}, {5, 4}, {6, -1}, {40, -1}};
    MakeLevels();
    for (const Case& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // Also removes the draw stored for 6, so the case of 40 makes its own.
        store.DeleteAll();
        if (c.stored) store.SetInt(LevelManager::KEY, c.stored);
        LevelManager& manager = MakeManager();
        const int current = Current(manager);
        if (c.expected >= 0) {
            EXPECT_EQ(current, c.expected);
        } else {
            ASSERT_GE(current, 0);
            EXPECT_TRUE(levels[static_cast<std::size_t>(current)]->Randomizable);
        }
        // The number itself is not folded into the list: 40 stays 40 whichever level is drawn for
        // it.
        EXPECT_EQ(manager.LevelNumber()->Current(), c.stored ? c.stored : 1);
        engine.GetScene().Destroy(manager.Object());
        engine.Frame(1 / 60.f);
    }
}

TEST_F(LevelManagerTest, PastTheListNeverTheSameLevelTwiceInARow) {
    MakeLevels();
    // The last number inside the list, so the first Increment already goes past it and all 200
    // levels are drawn.
    store.SetInt(LevelManager::KEY, 5);
    LevelManager& manager = MakeManager();
    int sets = 0;
    manager.OnSet.Subscribe([&] { ++sets; });

    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) {
        manager.Increment();
        drawn.push_back(Current(manager));
        // The level before the first draw is number 5, index 4; after that it is the draw before
        // the latest, drawn[size - 2].
        EXPECT_EQ(manager.GetPrevious<MapLevel>(),
                  levels[static_cast<std::size_t>(i == 0 ? 4 : drawn[drawn.size() - 2])].get());
    }
    EXPECT_EQ(sets, 200);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 205);
    std::set<int> seen(drawn.begin(), drawn.end());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4}));  // never the non-randomizable third
    bool repeatedAfterAGap = false;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i], drawn[i - 1]) << "at draw " << i;
        // Only the level just played is barred, so a pattern such as 0, 3, 0 is allowed and has to
        // turn up at least once.
        if (i >= 2 && drawn[i] == drawn[i - 2]) repeatedAfterAGap = true;
    }
    EXPECT_TRUE(repeatedAfterAGap);
}

// A number past the list is mapped to a drawn level once: every restart builds that level again,
// whatever the random source does, also after the wipe at the end of the level before it.
TEST_F(LevelManagerTest, ALevelPastTheListKeepsItsMapOverRestarts) {
    MakeLevels();
    auto restarts = [&](int times) {
        std::set<int> built;
        for (int i = 0; i < times; ++i) {
            // A different seed for each restart, so a manager that drew anew would be likely to
            // land on another level and make the set grow beyond one.
            engine::Random::SeedMain(100 + static_cast<unsigned>(i));
            LevelManager& manager = MakeManager();
            built.insert(Current(manager));
            engine.GetScene().Destroy(manager.Object());
            engine.Frame(1 / 60.f);
        }
        return built;
    };
    store.SetInt(LevelManager::KEY, 6);
    const std::set<int> sixth = restarts(6);
    ASSERT_EQ(sixth.size(), 1u);
    // The stored draw is an index counted from 0, unlike the level number, which counts from 1.
    EXPECT_EQ(store.GetInt(LevelManager::CHOICE_KEY), *sixth.begin());

    // The level ends: the next number is drawn for, and the draw is written back after the wipe.
    LevelManager& manager = MakeManager();
    manager.Increment();
    const int seventh = Current(manager);
    // The manager has to be alive here, because it is what puts the draw back into the emptied
    // store.
    saves->Clear();
    EXPECT_EQ(store.GetInt(LevelManager::CHOICE_KEY), seventh);
    engine.GetScene().Destroy(manager.Object());
    engine.Frame(1 / 60.f);
    EXPECT_EQ(restarts(6), std::set<int>{seventh});

    // A saved draw that no longer fits the list is drawn again, among the randomizable levels.
    for (int saved : {2, 5, 99}) {
        SCOPED_TRACE("saved " + std::to_string(saved));
        // Index 2 is the level that is not randomizable, 5 is the first index past the five
        // levels, and 99 is far outside.
        store.SetInt(LevelManager::CHOICE_KEY, saved);
        LevelManager& fresh = MakeManager();
        const int current = Current(fresh);
        ASSERT_GE(current, 0);
        EXPECT_TRUE(levels[static_cast<std::size_t>(current)]->Randomizable);
        EXPECT_EQ(store.GetInt(LevelManager::CHOICE_KEY), current);
        engine.GetScene().Destroy(fresh.Object());
        engine.Frame(1 / 60.f);
    }
}

TEST_F(LevelManagerTest, TooFewRandomizableLevelsAreReported) {
    struct Case {
        std::vector<bool> randomizable;
        const char* message;
    };
    const Case cases[] = {{{false, false, false}, ZERO_RANDOMIZABLE}, {{false, true, false}, ONE_RANDOMIZABLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        levels.clear();
        MakeLevels(c.randomizable);
        // The last of the three levels, so each of the 20 increments passes the end of the list
        // and should warn once.
        store.SetInt(LevelManager::KEY, 3);
        LevelManager& manager = MakeManager();
        // Starts after the manager is made, so the count covers the increments alone.
        Testing::LogCapture log;
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) {
            manager.Increment();
            drawn.push_back(Current(manager));
        }
        EXPECT_EQ(std::count(log.warnings.begin(), log.warnings.end(), std::string(c.message)), 20);
        for (int index : drawn) {
            EXPECT_GE(index, 0);
            // Compares pointers, not text, which works because the cases hold these very
            // constants. With one randomizable level the rule against repeats has to give way, so
            // index 1 comes up each time.
            if (c.message == ONE_RANDOMIZABLE) {
                EXPECT_EQ(index, 1);
            }
        }
        if (c.message == ZERO_RANDOMIZABLE) {  // any level, repeats allowed
            EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 1u);
        }
        engine.GetScene().Destroy(manager.Object());
        engine.Frame(1 / 60.f);
    }
}

TEST_F(LevelManagerTest, TheLevelNumberSurvivesTheSaveWipe) {
    MakeLevels();
    LevelManager& manager = MakeManager();
    manager.Increment();
    manager.Increment();
    // An unrelated key, there to show that the wipe really emptied the store and that the level
    // number was written back rather than spared.
    store.SetInt("Resource-Wood", 40);

    saves->Clear();
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 3);
    EXPECT_FALSE(store.HasKey("Resource-Wood"));
    EXPECT_EQ(Current(manager), 2);

    // A manager that is gone writes nothing back.
    engine.GetScene().Destroy(manager.Object());
    engine.Frame(1 / 60.f);
    saves->Clear();
    EXPECT_FALSE(store.HasKey(LevelManager::KEY));
}

TEST_F(LevelManagerTest, TheNumberNeverGoesBelowTheFirstLevel) {
    MakeLevels();
    store.SetInt(LevelManager::KEY, 2);
    LevelManager& manager = MakeManager();
    manager.Decrement();
    EXPECT_EQ(Current(manager), 0);
    // Capturing starts after the first Decrement, so the single warning expected belongs to the
    // second one, which finds the number already at 1.
    Testing::LogCapture log;
    manager.Decrement();
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Level Number Is Already The First. Should Fix."});
    EXPECT_EQ(manager.LevelNumber()->Current(), 1);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 1);
    EXPECT_EQ(Current(manager), 0);
}

TEST_F(LevelManagerTest, ADamagedNumberPlaysTheFirstLevelAndSaysSo) {
    MakeLevels();
    store.SetInt(LevelManager::KEY, -4);
    // Has to exist before the manager, because the damaged number is noticed while the manager is
    // being made.
    Testing::LogCapture log;
    LevelManager& manager = MakeManager();
    EXPECT_EQ(Current(manager), 0);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("CurrentLevelNumber Is -4"), std::string::npos) << log.warnings[0];
    // Read as the first level, and saved so: the next level is the second, not a second
    // round of the first.
    EXPECT_EQ(manager.LevelNumber()->Current(), 1);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), 1);
    manager.Increment();
    EXPECT_EQ(Current(manager), 1);
}

// The highest number there is: finishing that level must not wrap the counter round.
TEST_F(LevelManagerTest, TheHighestNumberStaysWhereItIs) {
    MakeLevels();
    store.SetInt(LevelManager::KEY, INT_MAX);
    Testing::LogCapture log;
    LevelManager& manager = MakeManager();
    // Loading the highest number is no fault in itself; the warning belongs to the Increment that
    // cannot go further.
    EXPECT_TRUE(log.warnings.empty());
    manager.Increment();
    EXPECT_EQ(manager.LevelNumber()->Current(), INT_MAX);
    EXPECT_EQ(store.GetInt(LevelManager::KEY), INT_MAX);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_NE(log.warnings[0].find("The Highest It Can Be"), std::string::npos) << log.warnings[0];
    // The number stands still, yet there is still a level to play.
    EXPECT_NE(manager.GetCurrent<MapLevel>(), nullptr);
}

TEST_F(LevelManagerTest, MissingLevelsGiveNoneAndSaySo) {
    Testing::LogCapture log;
    // The fixture's list starts empty, and this test does not call MakeLevels.
    LevelManager& manager = MakeManager();  // no levels at all
    EXPECT_EQ(manager.GetCurrent<MapLevel>(), nullptr);
    EXPECT_EQ(manager.GetPrevious<MapLevel>(), nullptr);
    manager.Increment();
    EXPECT_EQ(manager.GetCurrent<MapLevel>(), nullptr);
    // The empty list is reported once, and Increment adds no second warning; each of the three
    // getter calls leaves its own info line, in the order of the calls.
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"LevelManager Has No Levels. Must Fix."}));
    EXPECT_EQ(log.infos, (std::vector<std::string>{"Trying To Get Level when it's null. Must Fix.",
                                                   "Trying To Get Previous Level when it's null. Must Fix.",
                                                   "Trying To Get Level when it's null. Must Fix."}));
}

}  // namespace
