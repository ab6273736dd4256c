// What the save costs the disk during play: the autoplayer plays a shipped level on a real file
// store, and the process's own write counters (/proc/self/io) say how much went to the files.
// Reported per minute of play: bytes handed to write() (wchar), write calls (syscw), bytes the
// kernel had to send to storage (write_bytes), and the frames that committed anything.
//
// Paced as real time paces it: after each frame's commit the run waits until the storage thread
// is idle again. At 60 frames a second the storage thread has 16 ms for a commit that takes well
// under one, so in play every frame that changed something is a commit of its own; running flat
// out would let frames share commits and flatter the figure.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/Autoplayer.h"
#include "content/ContentLibrary.h"
#include "content/MainScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"

using namespace Hatchvale;

namespace {

std::map<std::string, long long> ProcessIo() {
    std::map<std::string, long long> io;
    std::ifstream in("/proc/self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value) io[name.substr(0, name.size() - 1)] = value;
    return io;
}

constexpr float FRAME = 1.0f / 60;

// The storage thread's turn: what a frame's 16 ms give it in play. Writes the writer was too busy
// to take are handed over as soon as it is free, as the next frame's commit would.
void WaitForTheDisk(engine::PreferencesStore& save) {
    while (save.HasPendingWrites()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        save.Commit();
    }
}

void BM_SaveWritesPerMinuteOfPlay(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const long long frames = state.range(1) * 60 * 60;
    Content::ContentLibrary content;
    content.Load(HATCHVALE_ASSETS);
    engine::AssetLibrary::SetMain(&content.Assets());
    std::string pattern = (std::filesystem::current_path() / "hatchvale-bench-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a folder for the save");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::map<std::string, long long> before, after;
    long long committing = 0;
    for (auto _ : state) {
        {
            auto store = engine::PreferencesStore::OpenFile(folder / "preferences.sqlite");
            store->SetInt("CurrentLevelNumber", level);
            engine::Engine engine(std::move(store));
            engine::PreferencesStore& save = engine.Preferences();
            engine::PhysicsWorld physics;
            engine.AddFixedStepSystem(&physics);
            Content::BuildMainScene(engine.GetScene(), content);
            App::Autoplayer bot;
            WaitForTheDisk(save);
            before = ProcessIo();
            for (long long i = 0; i < frames; ++i) {
                bot.Step();
                engine.Frame(FRAME);
                if (save.HasPendingWrites()) ++committing;
                WaitForTheDisk(save);
            }
            after = ProcessIo();
            state.SetLabel(bot.Progress());
            engine.RemoveFixedStepSystem(&physics);
        }
    }
    const double minutes = static_cast<double>(frames * static_cast<long long>(state.iterations())) * FRAME / 60;
    auto perMinute = [&](const char* name) { return static_cast<double>(after[name] - before[name]) / minutes; };
    state.counters["wchar_per_min"] = perMinute("wchar");
    state.counters["syscw_per_min"] = perMinute("syscw");
    state.counters["write_bytes_per_min"] = perMinute("write_bytes");
    state.counters["commits_per_min"] = static_cast<double>(committing) / minutes;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    engine::AssetLibrary::SetMain(nullptr);
}
// Levels 1 and 3, two minutes of play each.
BENCHMARK(BM_SaveWritesPerMinuteOfPlay)
    ->ArgNames({"level", "minutes"})
    ->Args({1, 2})
    ->Args({3, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
