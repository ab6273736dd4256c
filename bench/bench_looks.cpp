// Making the game's looks at start-up, as a window or the browser does before its first frame:
// every mesh, palette, sprite and pose, and on their own the dragons' pictures drawn from their
// models on the processor.
#include <benchmark/benchmark.h>

#include "content/looks/DragonPortraits.h"
#include "content/looks/Looks.h"
#include "engine/render/LookLibrary.h"

using namespace Hatchvale;

namespace {

void BM_MakeLooks(benchmark::State& state) {
    for (auto _ : state) {
        engine::LookLibrary looks;
        Content::MakeLooks(looks);
        benchmark::DoNotOptimize(looks.textures.Count());
    }
}
BENCHMARK(BM_MakeLooks)->Unit(benchmark::kMillisecond);

void BM_DragonPortraits(benchmark::State& state) {
    engine::LookLibrary looks;
    Content::MakeLooks(looks);
    for (auto _ : state) Content::MakeDragonPortraits(looks);
}
BENCHMARK(BM_DragonPortraits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
