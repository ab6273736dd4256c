// One frame's preferences on a real file store: 30 writes over existing int and float keys and
// the frame's Commit. Reports the frame thread's cost per frame (median, 99th and 99.9th
// percentile, maximum) and the heap allocations it makes, both C++ (operator new) and SQLite's
// own, which must be 0 in steady play. Checkpoints run on the store's checkpoint thread
// throughout; "checkpoints" counts them.
//
// writer:1 is the game's store, whose storage thread commits the batches; writer:0 commits on
// the frame thread, as the store did before, for comparison in the same run. Two pacings: back
// to back (the worst case for contention: the storage threads never rest) and with 1 ms of other
// frame work between commits, closer to play.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"

namespace {

std::atomic<long long> g_newCalls{0};
std::atomic<long long> g_sqliteMallocs{0};

void* Allocate(std::size_t size) {
    g_newCalls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    g_newCalls.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

// SQLite allocates through its own hooks, not operator new; count those too.
sqlite3_mem_methods g_sqliteDefault;

void* SqliteMalloc(int size) {
    g_sqliteMallocs.fetch_add(1, std::memory_order_relaxed);
    return g_sqliteDefault.xMalloc(size);
}
void* SqliteRealloc(void* p, int size) {
    g_sqliteMallocs.fetch_add(1, std::memory_order_relaxed);
    return g_sqliteDefault.xRealloc(p, size);
}

void CountSqliteAllocations() {
    sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_sqliteDefault);
    sqlite3_mem_methods counting = g_sqliteDefault;
    counting.xMalloc = SqliteMalloc;
    counting.xRealloc = SqliteRealloc;
    sqlite3_config(SQLITE_CONFIG_MALLOC, &counting);
}

constexpr int INT_KEYS = 15;
constexpr int FLOAT_KEYS = 15;
constexpr int OTHER_KEYS = 300;  // the rest of a played-in store
constexpr int WARM_UP_FRAMES = 200;

struct Keys {
    std::vector<std::string> ints;
    std::vector<std::string> floats;
    Keys() {
        for (int i = 0; i < INT_KEYS; ++i) ints.push_back("Resource_" + std::to_string(i) + "_Balance");
        for (int i = 0; i < FLOAT_KEYS; ++i) floats.push_back("Harvest_" + std::to_string(i) + "_Progress");
    }
};

void WriteFrame(engine::PreferencesStore& store, const Keys& keys, int frame) {
    for (int i = 0; i < INT_KEYS; ++i) store.SetInt(keys.ints[static_cast<std::size_t>(i)], frame * 31 + i);
    for (int i = 0; i < FLOAT_KEYS; ++i)
        store.SetFloat(keys.floats[static_cast<std::size_t>(i)],
                       static_cast<float>(frame) * 0.01f + static_cast<float>(i));
    store.Commit();
}

void BM_PreferencesFrame(benchmark::State& state) {
    const auto otherWork = std::chrono::microseconds(state.range(0));
    const auto writer =
        state.range(1) ? engine::PreferencesStore::Writer::StorageThread : engine::PreferencesStore::Writer::Caller;
    std::string pattern = (std::filesystem::temp_directory_path() / "hatchvale-bench-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        auto store = engine::PreferencesStore::OpenFile(folder / "prefs.db", nullptr, writer);
        const Keys keys;
        for (int i = 0; i < OTHER_KEYS; ++i) {
            std::string key = "Land_" + std::to_string(i);
            if (i % 3 == 0)
                store->SetString(key + "_State", "Unlocked");
            else if (i % 3 == 1)
                store->SetInt(key + "_Level", i);
            else
                store->SetFloat(key + "_Timer", static_cast<float>(i));
        }
        int frame = 0;
        for (; frame < WARM_UP_FRAMES; ++frame) WriteFrame(*store, keys, frame);

        std::vector<double> samples;
        samples.reserve(static_cast<std::size_t>(state.max_iterations));
        long long newCalls = 0, sqliteMallocs = 0, worstFrameAllocations = 0;
        const std::uint64_t checkpointsBefore = store->CheckpointCount();

        for (auto _ : state) {
            const long long newBefore = g_newCalls.load(std::memory_order_relaxed);
            const long long sqliteBefore = g_sqliteMallocs.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            WriteFrame(*store, keys, frame++);
            const auto end = std::chrono::steady_clock::now();
            const long long frameNew = g_newCalls.load(std::memory_order_relaxed) - newBefore;
            const long long frameSqlite = g_sqliteMallocs.load(std::memory_order_relaxed) - sqliteBefore;
            newCalls += frameNew;
            sqliteMallocs += frameSqlite;
            worstFrameAllocations = std::max(worstFrameAllocations, frameNew + frameSqlite);

            const double seconds = std::chrono::duration<double>(end - start).count();
            samples.push_back(seconds);
            state.SetIterationTime(seconds);
            // The rest of the frame keeps the core busy (a sleep would let it idle and go cold,
            // which a running game does not); the storage thread checkpoints meanwhile.
            if (otherWork.count() > 0)
                while (std::chrono::steady_clock::now() - end < otherWork) {
                }
        }

        std::sort(samples.begin(), samples.end());
        auto percentile = [&](double p) {
            return samples[std::min(samples.size() - 1,
                                    static_cast<std::size_t>(p * static_cast<double>(samples.size())))] *
                   1e6;
        };
        const double frames = static_cast<double>(samples.size());
        state.counters["p50_us"] = percentile(0.50);
        state.counters["p99_us"] = percentile(0.99);
        state.counters["p999_us"] = percentile(0.999);
        state.counters["max_us"] = samples.back() * 1e6;
        state.counters["allocs_per_frame"] = static_cast<double>(newCalls) / frames;
        state.counters["sqlite_allocs_per_frame"] = static_cast<double>(sqliteMallocs) / frames;
        state.counters["worst_frame_allocs"] = static_cast<double>(worstFrameAllocations);
        state.counters["checkpoints"] = static_cast<double>(store->CheckpointCount() - checkpointsBefore);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_PreferencesFrame)
    ->ArgNames({"other_work_us", "writer"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Iterations(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreferencesFrame)
    ->ArgNames({"other_work_us", "writer"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
    // Before SQLite starts up, or the hooks cannot be swapped.
    CountSqliteAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
