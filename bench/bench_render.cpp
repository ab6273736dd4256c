// Drawing each of the ten shipped levels with the offscreen renderer while the autoplayer plays:
// the time to gather a frame into batches (CPU), the time to draw the gathered frame and present
// it (an offscreen present waits until the frame before is drawn, so this is the rasteriser's
// pace), draw calls, triangles, and the heap allocations of drawing in steady play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "ThreadClock.h"
#include "app/Autoplayer.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "content/looks/Looks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/gl/DrawingKit.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

using namespace Hatchvale;

namespace {

// A shipped level in play as the game runs it, from an in-memory save that starts on `level`:
// the engine with its physics, the main scene and the autoplayer. Services and pools start
// afresh, and are cleared again when it goes.
struct LevelInPlay {
    LevelInPlay(Content::ContentLibrary& content, int level) : engine(Start(level)) {
        engine.AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine.GetScene(), content);
    }
    ~LevelInPlay() { engine.RemoveFixedStepSystem(&physics); }
    LevelInPlay(const LevelInPlay&) = delete;
    LevelInPlay& operator=(const LevelInPlay&) = delete;

    void Step() {
        bot.Step();
        engine.Frame(1.0f / 60);
    }

    static std::unique_ptr<engine::PreferencesStore> Start(int level) {
        auto store = engine::PreferencesStore::InMemory();
        store->SetInt("CurrentLevelNumber", level);
        return store;
    }

    engine::Engine engine;
    engine::PhysicsWorld physics;
    App::Autoplayer bot;
};

void ForgetLevels() { engine::AssetLibrary::SetMain(nullptr); }

void BM_DrawLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Content::ContentLibrary content;
    content.Load(HATCHVALE_ASSETS);
    engine::AssetLibrary::SetMain(&content.Assets());
    Content::MakeLooks(engine::LookLibrary::Main());
    std::string error;
    auto window = engine::SdlPlatform::Open({}, engine::LookLibrary::Main(), error);
    if (!window) {
        state.SkipWithError(("no offscreen renderer: " + error).c_str());
        return;
    }
    {
        LevelInPlay play(content, level);
        const std::vector<std::string> noOverlay;
        for (int i = 0; i < 600; ++i) {
            play.Step();
            window->Draw(noOverlay);
            window->Present();
        }
        double gather = 0;
        long long frames = 0, allocations = 0;
        std::size_t triangles = 0, eachFrame = 0, remade = 0, meshDraws = 0;
        int calls = 0;
        bench::ThreadClock cpu;
        for (auto _ : state) {
            play.Step();
            const long long before = bench::ThreadAllocations();
            const auto start = std::chrono::steady_clock::now();
            cpu.Start();
            window->Gather(noOverlay);
            cpu.Stop();
            const auto gathered = std::chrono::steady_clock::now();
            allocations += bench::ThreadAllocations() - before;
            window->Render();
            window->Present();
            const auto end = std::chrono::steady_clock::now();
            gather += std::chrono::duration<double>(gathered - start).count();
            state.SetIterationTime(std::chrono::duration<double>(end - gathered).count());
            triangles += window->LastFrame().triangles;
            eachFrame += window->Batcher().GatheredEachFrame();
            remade += window->Batcher().RemadeBatches();
            meshDraws += window->Batcher().Meshes().size() + window->Batcher().Translucent().size();
            calls += window->LastFrame().drawCalls;
            ++frames;
        }
        state.counters["gather_us"] = gather / static_cast<double>(frames) * 1e6;
        // The gathering thread's own time: the wall-clock figure with other processes' turns
        // on the core left out.
        state.counters["gather_cpu_us"] = cpu.seconds / static_cast<double>(frames) * 1e6;
        state.counters["draw_calls"] = static_cast<double>(calls) / static_cast<double>(frames);
        state.counters["triangles"] = static_cast<double>(triangles) / static_cast<double>(frames);
        state.counters["moving_renderers"] = static_cast<double>(eachFrame) / static_cast<double>(frames);
        // Meshes drawn whole with their own model matrix (what moves, and what is translucent).
        state.counters["mesh_draws"] = static_cast<double>(meshDraws) / static_cast<double>(frames);
        state.counters["batches_remade"] = static_cast<double>(remade) / static_cast<double>(frames);
        state.counters["allocs_per_gather"] = static_cast<double>(allocations) / static_cast<double>(frames);
        state.SetLabel("level " + std::to_string(level));
    }
    window.reset();
    ForgetLevels();
}
BENCHMARK(BM_DrawLevel)->DenseRange(1, 10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Gathering alone, without a window: the same level and play, the batcher fed by the same looks
// and a baked atlas, no drawing. Its instruction count does not move with the machine's load:
// `valgrind --tool=callgrind --toggle-collect='engine::FrameBatcher::Build(int, int)'
// build/bench/bench_render --benchmark_filter=BM_GatherLevel` counts it per level.
void BM_GatherLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Content::ContentLibrary content;
    content.Load(HATCHVALE_ASSETS);
    engine::AssetLibrary::SetMain(&content.Assets());
    engine::LookLibrary& looks = engine::LookLibrary::Main();
    Content::MakeLooks(looks);
    engine::DrawingKit kit = engine::BakeDrawingKit(looks);
    engine::FrameBatcher& batcher = *kit.batcher;
    engine::Screen::Size(540, 960);
    {
        LevelInPlay play(content, level);
        for (int i = 0; i < 600; ++i) {
            play.Step();
            batcher.Build(540, 960);
        }
        for (auto _ : state) {
            state.PauseTiming();
            play.Step();
            state.ResumeTiming();
            batcher.Build(540, 960);
        }
        state.SetLabel("level " + std::to_string(level));
    }
    ForgetLevels();
}
BENCHMARK(BM_GatherLevel)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
