// One run's state goes with the run: what it made through a RunLocal, its clocks and input, its
// random draws and its date, however the engines that make up the run overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/run/Run.h"

namespace {

using namespace engine;

std::vector<std::string> g_gone;

struct Named {
    std::string name = "unnamed";
    ~Named() { g_gone.push_back(name); }
};

RunLocal<Named> g_first, g_second;

TEST(Run, ItsEndDestroysWhatItMadeNewestFirst) {
    g_gone.clear();
    {
        engine::Run run;
        EXPECT_EQ(g_first.Find(), nullptr) << "finding makes nothing";
        g_second->name = "second";  // made first
        g_first->name = "first";
        EXPECT_EQ(g_first.Find(), &g_first.Get());
        EXPECT_TRUE(g_gone.empty());
    }
    EXPECT_EQ(g_gone, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(g_first.Find(), nullptr);
    EXPECT_EQ(g_second.Find(), nullptr);

    engine::Run next;
    EXPECT_EQ(g_first->name, "unnamed") << "a new run starts from nothing";
    g_first.Forget();
    EXPECT_EQ(g_gone.back(), "unnamed");
    EXPECT_EQ(RunLocals::Count(), 0u);
}

TEST(Run, OverlappingEnginesAreOneRunThatEndsWithTheLastOfThem) {
    g_gone.clear();
    Random::SeedMain(5);
    const std::uint64_t firstDraw = Random(5).NextU64();
    WallClock::Set({1'800'000'000, 0});
    auto first = std::make_unique<Engine>();
    ASSERT_TRUE(WallClock::Known()) << "the date set before the run is the run's";
    g_first->name = "kept";
    first->Frame(0.5f);
    auto second = std::make_unique<Engine>();  // made before the first goes, as a restart in a test is
    first.reset();
    EXPECT_EQ(g_first->name, "kept") << "the run goes on while one of its engines lives";
    EXPECT_TRUE(g_gone.empty());
    Random::Main().NextU64();
    Input::Main().Push(InputEvent::KeyEvent(InputEventType::KeyDown, Key::Space));
    second->Frame(0.25f);
    second.reset();

    EXPECT_EQ(g_gone, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_FALSE(Input::Main().GetKey(Key::Space));
    EXPECT_FALSE(WallClock::Known());
    EXPECT_EQ(Random::Main().NextU64(), firstDraw) << "the random source is as the run found it";
}

}  // namespace
