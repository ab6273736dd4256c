// One frame of play on the largest shipped level with the autoplayer at the controls: the game's
// logic and physics (the autoplayer's own planning is left out of the figure), and the heap
// allocations of each frame in steady play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/Autoplayer.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/dragons/AdultDragon.h"
#include "game/economy/Resources.h"
#include "game/economy/ResourceType.h"

using namespace Hatchvale;

namespace {

// The main scene on the largest shipped level, over an in-memory store that `prepare` may fill
// first, with its physics; everything made for the run is forgotten when it ends.
struct LargestLevel {
    Content::ContentLibrary content;
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld physics;

    explicit LargestLevel(const std::function<void(engine::PreferencesStore&)>& prepare = {}) {
        content.Load(HATCHVALE_ASSETS);
        engine::AssetLibrary::SetMain(&content.Assets());
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt("CurrentLevelNumber", static_cast<int>(content.Levels().size()));
        if (prepare) prepare(*store);
        engine = std::make_unique<engine::Engine>(std::move(store));
        engine->AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine->GetScene(), content);
    }
    ~LargestLevel() {
        engine->RemoveFixedStepSystem(&physics);
        engine.reset();
        engine::AssetLibrary::SetMain(nullptr);
    }
};

constexpr float FRAME = 1.0f / 60;

// Times one engine frame per iteration (`before` runs untimed ahead of each) and counts the heap
// allocations of the frames: on average, and how many frames allocated at all.
template <class Before>
void TimeFrames(benchmark::State& state, engine::Engine& engine, Before&& before) {
    long long frames = 0, allocations = 0, framesThatAllocated = 0;
    for (auto _ : state) {
        before();
        const long long made0 = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(FRAME);
        const auto end = std::chrono::steady_clock::now();
        const long long made = bench::Allocations() - made0;
        allocations += made;
        framesThatAllocated += made > 0 ? 1 : 0;
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frames_that_allocated"] = static_cast<double>(framesThatAllocated);
}

void BM_FrameOfPlayOnLargestLevel(benchmark::State& state) {
    LargestLevel level;
    engine::Engine& engine = *level.engine;
    App::Autoplayer bot;
    // Plenty to spend, so the autoplayer keeps walking, harvesting and buying.
    for (int i = 0; i < 30; ++i) engine.Frame(FRAME);
    for (const ResourceType* type : level.content.Assets().Folder<ResourceType>("Resources"))
        if (IResource* r = MonoServices::Get<Resources>()->Get(type)) r->Balance(150);
    for (int i = 0; i < 300; ++i) {
        bot.Step();
        engine.Frame(FRAME);
    }
    // Pools are filled while the level is built; the frames that still allocate open a land,
    // whose pickups wake with their save keys, or take from a pool that has run dry.
    TimeFrames(state, engine, [&] { bot.Step(); });
    state.SetLabel(bot.Progress());
}
BENCHMARK(BM_FrameOfPlayOnLargestLevel)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One frame of the largest shipped level with every land open and every pet grown: the adults fly
// over the map and fill their stores while the player stands still. The figure is the dragons'
// share of a frame at its largest, with the allocations of each frame.
void BM_FrameWithEveryPetGrown(benchmark::State& state) {
    LargestLevel level([](engine::PreferencesStore& store) {
        // Keys for more lands than the largest map holds: a land reads only its own.
        constexpr int LANDS = 100;
        for (int i = 0; i < LANDS; ++i) {
            const std::string land = "Land_" + std::to_string(i);
            store.SetString(land + "_State", "_Land_Unlocked_State");
            store.SetString(land + "_Pet_State", "_Pet_Grown_State");
        }
    });
    engine::Engine& engine = *level.engine;
    // Long enough for every adult to take off and its store to start filling.
    for (int i = 0; i < 600; ++i) engine.Frame(FRAME);
    TimeFrames(state, engine, [] {});
    std::vector<AdultDragon*> adults;
    engine.GetScene().FindAllActive(adults);
    state.counters["adults_flying"] = static_cast<double>(adults.size());
}
BENCHMARK(BM_FrameWithEveryPetGrown)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// What the autoplayer adds to headless play: a level played from its start, with the autoplayer's
// step and the game's frame timed apart over the same frames. bot_share is (step + frame) / frame,
// the cost of a bot run against a run of the same frames without it.
void BM_AutoplayerAgainstTheGame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Content::ContentLibrary content;
    content.Load(HATCHVALE_ASSETS);
    engine::AssetLibrary::SetMain(&content.Assets());
    double step = 0, frame = 0;
    long long frames = 0, allocations = 0;
    std::string progress;
    for (auto _ : state) {
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt("CurrentLevelNumber", level);
        engine::Engine engine(std::move(store));
        engine::PhysicsWorld physics;
        engine.AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine.GetScene(), content);
        App::Autoplayer bot;
        const float dt = 1.0f / 60;
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < 6000; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const long long before = bench::Allocations();
            bot.Step();
            allocations += bench::Allocations() - before;
            const auto stepped = std::chrono::steady_clock::now();
            engine.Frame(dt);
            const auto end = std::chrono::steady_clock::now();
            step += std::chrono::duration<double>(stepped - start).count();
            frame += std::chrono::duration<double>(end - stepped).count();
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        progress = bot.Progress();
        engine.RemoveFixedStepSystem(&physics);
    }
    state.counters["step_us"] = step / static_cast<double>(frames) * 1e6;
    state.counters["frame_us"] = frame / static_cast<double>(frames) * 1e6;
    state.counters["bot_share"] = (step + frame) / frame;
    state.counters["bot_allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.SetLabel(progress);
    engine::AssetLibrary::SetMain(nullptr);
}
BENCHMARK(BM_AutoplayerAgainstTheGame)->Arg(1)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
