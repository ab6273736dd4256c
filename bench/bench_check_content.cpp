// The content check of a 100 x 100-land map against building that map as play does. The check
// builds the map and reads it back, so it should cost about what building costs; once it spent
// seconds in a search made again for every land. Also the part of the check that play runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "content/CheckContent.h"
#include "content/ContentLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "game/dragons/Dragons.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/Resources.h"
#include "game/flow/MapLevel.h"
#include "game/map/Map.h"
#include "game/persistence/SaveManager.h"

using namespace Hatchvale;
namespace fs = std::filesystem;

namespace {

constexpr int SIDE = 100;

// The shipped assets with one level: a SIDE x SIDE grid of lands for sale around a starting land,
// the portal in a corner.
fs::path StressAssets() {
    const fs::path root = fs::temp_directory_path() / ("hatchvale-bench-check-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(HATCHVALE_ASSETS, root, fs::copy_options::recursive);
    for (const char* folder : {"Levels", "Layouts"})
        for (const auto& entry : fs::directory_iterator(root / folder)) fs::remove(entry.path());
    std::ofstream layout(root / "Layouts" / "Stress.json");
    layout << "{\"Rows\": [";
    for (int r = 0; r < SIDE; ++r) {
        std::string row(SIDE, 'a');
        if (r == SIDE / 2) row[SIDE / 2] = 'S';
        if (r == 0) row[0] = 'P';
        layout << (r ? ", \"" : "\"") << row << "\"";
    }
    layout << "], \"Legend\": ["
              "{\"Symbol\": \"S\", \"Land\": \"Starting\"},"
              "{\"Symbol\": \"a\", \"Land\": \"Locked\", \"Price\": {\"Kind\": \"Resource\", \"Resource\": \"Wood\", "
              "\"Amount\": 50}},"
              "{\"Symbol\": \"P\", \"Land\": \"Locked\", \"Price\": {\"Kind\": \"Resource\", \"Resource\": \"Wood\", "
              "\"Amount\": 50},"
              " \"Contents\": [\"Portal\"]}]}";
    std::ofstream(root / "Levels" / "Stress.json")
        << R"({"Type": "MapLevel", "MapTemplate": "Map_Stress", "Theme": "Meadow"})";
    return root;
}

Content::ContentLibrary& Library() {
    static Content::ContentLibrary content;
    static const bool loaded = [] {
        const fs::path root = StressAssets();
        content.Load(root);
        fs::remove_all(root);
        engine::AssetLibrary::SetMain(&content.Assets());
        return true;
    }();
    (void)loaded;
    return content;
}

class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

void BM_CheckContentOfStressMap(benchmark::State& state) {
    Content::ContentLibrary& content = Library();
    NullBuffer nothing;
    std::ostream out(&nothing);
    for (auto _ : state) {
        Content::CheckContent(content, out);
    }
    state.counters["lands"] = SIDE * SIDE;
}
BENCHMARK(BM_CheckContentOfStressMap)->Unit(benchmark::kMillisecond)->Iterations(3);

// The share of the check that play runs before its first frame: the rules over the assets and
// the layout's whole map, worked out from its grid.
void BM_CheckAssetsOfStressMap(benchmark::State& state) {
    Content::ContentLibrary& content = Library();
    for (auto _ : state) Content::CheckAssets(content);
    state.counters["lands"] = SIDE * SIDE;
}
BENCHMARK(BM_CheckAssetsOfStressMap)->Unit(benchmark::kMillisecond);

// The same map built as a level is built for play: instantiated, themed, its grid made, begun.
void BM_BuildStressMap(benchmark::State& state) {
    Content::ContentLibrary& content = Library();
    const MapLevel& level = *content.Levels().front();
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine;
            engine::PhysicsWorld physics;
            engine.AddFixedStepSystem(&physics);
            {
                engine::Scene::BuildScope load(engine.GetScene());
                engine::SceneObject& services = engine.GetScene().CreateObject("Services");
                services.AddComponent<SaveManager>();
                services.AddComponent<Resources>().SetStarting(content.StartingBalances());
                services.AddComponent<ResourceFactory>().SetType(content.UnlockedLands());
                services.AddComponent<Dragons>();
            }
            state.ResumeTiming();
            engine::SceneObject& root =
                engine.GetScene().Instantiate(*level.Map(), engine::Vec3::Zero(), engine::Quat::Identity());
            Map& map = *root.GetComponent<Map>();
            map.SetTheme(level.Theme);
            map.Initialize();
            map.Begin();
            benchmark::DoNotOptimize(map.Lands().size());
            state.PauseTiming();
            engine.RemoveFixedStepSystem(&physics);
        }
        state.ResumeTiming();
    }
    state.counters["lands"] = SIDE * SIDE;
}
BENCHMARK(BM_BuildStressMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
