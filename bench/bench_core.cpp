// Engine core costs: ticking components, signals, routines, and allocations in steady frames.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "game/core/Poolable.h"

using namespace engine;

namespace {

struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Receiver {
    int sum = 0;
    void On(int v) { sum += v; }
};

// One routine that ends after a single wait and one that never ends, so a benchmark can pay for
// starting and finishing or for resuming alone.
struct Waiter : Component {
    int done = 0;
    Routine WaitOneFrame() {
        co_await Wait::Frame();
        ++done;
    }
    Routine Blink() {
        while (true) {
            // About three frames at the 1/60 s step used below, so a resume does not fall on every
            // frame.
            co_await Wait::Seconds(0.05f);
            ++done;
        }
    }
};

void BM_FrameOf10000TickingComponents(benchmark::State& state) {
    Engine engine;
    constexpr int COUNT = 10000;
    for (int i = 0; i < COUNT; ++i) engine.GetScene().CreateObject("t").AddComponent<Ticker>();
    // One frame runs before timing starts, which keeps the components' first frame out of the
    // result.
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    // An inverted rate is seconds per component update: a 100 us frame over 10000 components gives
    // 1e-8 s, shown as 10n.
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * COUNT,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10000TickingComponents)->Unit(benchmark::kMicrosecond);

struct Chip : Hatchvale::Poolable {};

// Taking a pooled copy and giving it back: the copy is shown, hidden and moved to the root.
void BM_PoolGetAndReturn(benchmark::State& state) {
    Engine engine;
    Template chips("Chip", [](Scene& s, SceneObject* parent) -> SceneObject& {
        auto& o = s.CreateObject("Chip", parent);
        o.AddComponent<Chip>();
        return o;
    });
    // Copies are asked for through the prototype's own component, so it must outlive the loop.
    auto& tpl = *chips.Prototype().GetComponent<Chip>();
    tpl.Get<Chip>(Hatchvale::PoolCopy::Active)->Return();  // the pool and its one copy exist from here on
    long long before = bench::Allocations();
    for (auto _ : state) {
        Chip* copy = tpl.Get<Chip>(Hatchvale::PoolCopy::Active);
        copy->Return();
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolGetAndReturn);

void BM_SignalRaise(benchmark::State& state) {
    Signal<int> signal;
    // Sized in full before subscribing: the signal is handed each element's address, and growing
    // the vector later would move them.
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) signal.Subscribe(&r, &Receiver::On);
    for (auto _ : state) {
        signal.Raise(1);
        benchmark::DoNotOptimize(receivers.front().sum);
    }
}
// One receiver, then ten: the difference divided by nine approximates the cost of each further
// receiver.
BENCHMARK(BM_SignalRaise)->Arg(1)->Arg(10);

void BM_RoutineStartAndWaitOneFrame(benchmark::State& state) {
    Engine engine;
    auto& waiter = engine.GetScene().CreateObject("w").AddComponent<Waiter>();
    for (auto _ : state) {
        waiter.StartRoutine(waiter.WaitOneFrame());
        // Time is advanced by hand and only the routines are run, so the figure leaves out the
        // rest of an engine frame.
        Time::BeginFrame(1.0f / 60);
        engine.GetScene().RunRoutines();
    }
    benchmark::DoNotOptimize(waiter.done);
}
BENCHMARK(BM_RoutineStartAndWaitOneFrame);

// Steady play: ticking components, looping routines, a routine started and finished every frame,
// and signals raised. Reports heap allocations per frame, which must be zero.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.GetScene();
    std::vector<Waiter*> waiters;
    for (int i = 0; i < 500; ++i) {
        auto& o = scene.CreateObject("o");
        o.AddComponent<Ticker>();
        auto& w = o.AddComponent<Waiter>();
        w.StartRoutine(w.Blink());
        waiters.push_back(&w);
    }
    Signal<int> signal;
    Receiver receiver;
    signal.Subscribe(&receiver, &Receiver::On);
    // 120 frames are two seconds, roughly forty waits of every Blink.
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // warm the recycled frames and lists
    long long frames = 0;
    long long before = bench::Allocations();
    for (auto _ : state) {
        // The component that starts the routine rotates through all 500 (frame index 501 picks
        // waiters[1]), while the routine's body belongs to waiters[0] and raises its `done`.
        waiters[static_cast<std::size_t>(frames % 500)]->StartRoutine(waiters[0]->WaitOneFrame());
        signal.Raise(1);
        engine.Frame(1.0f / 60);
        ++frames;
    }
    // Read before the counter below is stored, because adding an entry to the counters map
    // allocates as well.
    long long allocations = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
