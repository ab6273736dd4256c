// The idle frame of the whole game as the map grows: the main scene on one level whose map is a
// side x side grid of lands for sale (a tree and a rock on each) around a starting land, the
// portal in a corner, side from 10 to 200. Nobody is at the controls, so a frame's cost should come
// from what is active near the player, not from the number of lands.
// scripts/map_scaling.py measures the same maps' build, content check and memory through the binary.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ThreadClock.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/PlayingState.h"

using namespace Hatchvale;
namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.0f / 60;

// The shipped assets with the grid as their only level.
fs::path GridAssets(int side) {
    const fs::path root = fs::temp_directory_path() / ("hatchvale-bench-grid-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(HATCHVALE_ASSETS, root, fs::copy_options::recursive);
    for (const char* folder : {"Levels", "Layouts"})
        for (const auto& entry : fs::directory_iterator(root / folder)) fs::remove(entry.path());
    std::ofstream layout(root / "Layouts" / "Grid.json");
    layout << "{\"Rows\": [";
    for (int r = 0; r < side; ++r) {
        std::string row(static_cast<std::size_t>(side), 'a');
        if (r == side / 2) row[static_cast<std::size_t>(side / 2)] = 'S';
        if (r == 0) row[0] = 'P';
        layout << (r ? ", \"" : "\"") << row << "\"";
    }
    const char* price = "\"Price\": {\"Kind\": \"Resource\", \"Resource\": \"Wood\", \"Amount\": 50}";
    layout << "], \"Legend\": ["
           << "{\"Symbol\": \"S\", \"Land\": \"Starting\", \"Contents\": [\"Tree\", \"Rock\"]},"
           << "{\"Symbol\": \"a\", \"Land\": \"Locked\", " << price << ", \"Contents\": [\"Tree\", \"Rock\"]},"
           << "{\"Symbol\": \"P\", \"Land\": \"Locked\", " << price << ", \"Contents\": [\"Portal\"]}]}";
    std::ofstream(root / "Levels" / "Grid.json")
        << R"({"Type": "MapLevel", "MapTemplate": "Map_Grid", "Theme": "Meadow"})";
    return root;
}

struct GridGame {
    Content::ContentLibrary content;
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld physics;

    explicit GridGame(int side) {
        const fs::path root = GridAssets(side);
        content.Load(root);
        fs::remove_all(root);
        engine::AssetLibrary::SetMain(&content.Assets());
        engine = std::make_unique<engine::Engine>(engine::PreferencesStore::InMemory());
        engine->AddFixedStepSystem(&physics);
        Content::BuildMainScene(engine->GetScene(), content);
    }
    ~GridGame() {
        engine->RemoveFixedStepSystem(&physics);
        engine.reset();
        engine::AssetLibrary::SetMain(nullptr);
    }
    bool Playing() const {
        auto* flow = MonoServices::Get<InGameStateManager>();
        return flow && flow->Current() == flow->State<PlayingState>();
    }
};

void BM_GridIdleFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    GridGame game(side);
    for (int i = 0; i < 600 && !game.Playing(); ++i) game.engine->Frame(FRAME);
    if (!game.Playing()) {
        state.SkipWithError("the level never started");
        return;
    }
    // The first seconds of a level run its one-off work (the camera's sweep, the first save).
    for (int i = 0; i < 300; ++i) game.engine->Frame(FRAME);
    for (auto _ : state) {
        bench::ThreadClock clock;
        clock.Start();
        game.engine->Frame(FRAME);
        clock.Stop();
        state.SetIterationTime(clock.seconds);
    }
    state.counters["lands"] = side * side;
}
BENCHMARK(BM_GridIdleFrame)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
