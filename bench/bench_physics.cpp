// Physics costs: one fixed step with a walking body on a level's worth of colliders, on a
// 100 x 100-land stress map and among 1,000 triggers, and a box overlap query; reports heap allocations per step, which
// must be zero in steady play.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float LAND = 5.0f;
constexpr float DT = 0.02f;

// Lands of LAND x LAND units under one map root, as a level template lays them out: trigger
// volumes on two edges (each edge is shared with the neighbour), a solid filler post, and the
// rest as small pickup triggers scattered over the land.
void BuildMap(Scene& scene, int side, int collidersPerLand) {
    auto& map = scene.CreateObject("map");
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            auto& land = scene.CreateObject("land", &map);
            land.GetTransform().LocalPosition({static_cast<float>(i) * LAND, 0, static_cast<float>(j) * LAND});
            auto child = [&](Vec3 at) -> SceneObject& {
                auto& o = scene.CreateObject("part", &land);
                o.GetTransform().LocalPosition(at);
                return o;
            };
            child({0, 0.5f, LAND / 2}).AddComponent<BoxCollider>(Vec3{LAND, 1, 0.5f}).IsTrigger(true);
            child({LAND / 2, 0.5f, 0}).AddComponent<BoxCollider>(Vec3{0.5f, 1, LAND}).IsTrigger(true);
            child({-1.5f, 0.5f, -1.5f}).AddComponent<BoxCollider>(Vec3{0.5f, 1, 0.5f});
            for (int k = 3; k < collidersPerLand; ++k) {
                float u = static_cast<float>((k * 37) % 9) / 9.0f - 0.5f;
                float v = static_cast<float>((k * 53) % 7) / 7.0f - 0.5f;
                child({u * 4, 0.5f, v * 4}).AddComponent<SphereCollider>(0.3f).IsTrigger(true);
            }
        }
}

struct TriggerCounter : Component {
    long long enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

struct Player {
    KinematicBody* body;
    TriggerCounter* counter;
};

Player AddPlayer(Scene& scene, Vec3 at) {
    auto& player = scene.CreateObject("player");
    player.GetTransform().Position(at);
    auto& body = player.AddComponent<KinematicBody>();
    player.AddComponent<SphereCollider>(0.4f);
    return {&body, &player.AddComponent<TriggerCounter>()};
}

// Walks the body back and forth at full speed across a few lands, so every step moves it and it
// keeps entering and leaving triggers and meeting filler posts.
void Walk(KinematicBody& body, long long step) {
    float sign = (step / 150) % 2 == 0 ? 1.0f : -1.0f;
    body.Velocity = Vec3{9, 0, 4} * sign;
}

void RunSteps(benchmark::State& state, int side, int collidersPerLand) {
    PhysicsWorld world;
    Scene scene;
    BuildMap(scene, side, collidersPerLand);
    float middle = static_cast<float>(side) * LAND / 2;
    Player player = AddPlayer(scene, {middle + 0.1f, 0.5f, middle + 0.2f});
    KinematicBody& body = *player.body;
    TriggerCounter& counter = *player.counter;
    long long step = 0;
    for (; step < 600; ++step) {  // warm up: every cell the walk covers exists, every list has grown
        Walk(body, step);
        world.Step(DT);
    }
    const long long entersBefore = counter.enters;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        Walk(body, step++);
        world.Step(DT);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["allocations_per_step"] = static_cast<double>(bench::Allocations() - before) / steps;
    state.counters["enters_per_step"] = static_cast<double>(counter.enters - entersBefore) / steps;
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
}

void BM_StepOneBodyAmongALevel(benchmark::State& state) { RunSteps(state, 8, 31); }
BENCHMARK(BM_StepOneBodyAmongALevel);

void BM_StepOneBodyAmongAStressMap(benchmark::State& state) { RunSteps(state, 100, 4); }
BENCHMARK(BM_StepOneBodyAmongAStressMap);

// The side-by-side probe (bench/godot_side_by_side.sh builds the same scene in Godot): 1,000 unit
// box triggers on a 40 x 25 grid two units apart and one body walking through them at 60 steps a
// second, nothing else in the world.
void BM_StepOneBodyAmong1000Triggers(benchmark::State& state) {
    PhysicsWorld world;
    Scene scene;
    auto& root = scene.CreateObject("triggers");
    for (int i = 0; i < 1000; ++i) {
        auto& box = scene.CreateObject("trigger", &root);
        box.GetTransform().LocalPosition({static_cast<float>(i % 40) * 2, 0.5f, static_cast<float>(i / 40) * 2});
        box.AddComponent<BoxCollider>(Vec3{1, 1, 1}).IsTrigger(true);
    }
    Player player = AddPlayer(scene, {39.1f, 0.5f, 24.2f});
    long long step = 0;
    for (; step < 600; ++step) {
        Walk(*player.body, step);
        world.Step(1.0f / 60);
    }
    const long long entersBefore = player.counter->enters;
    for (auto _ : state) {
        Walk(*player.body, step++);
        world.Step(1.0f / 60);
    }
    state.counters["enters_per_step"] =
        static_cast<double>(player.counter->enters - entersBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepOneBodyAmong1000Triggers);

void BM_OverlapBoxOnAStressMap(benchmark::State& state) {
    PhysicsWorld world;
    Scene scene;
    BuildMap(scene, 100, 4);
    std::vector<Collider*> found;
    found.reserve(64);
    long long i = 0;
    std::size_t total = 0;
    auto query = [&] {
        // A land-sized box somewhere on the map, marching over it.
        float x = static_cast<float>((i * 7) % 500), z = static_cast<float>((i * 13) % 500);
        total += world.OverlapBox({x, 0.5f, z}, {2.5f, 1, 2.5f}, found, QueryFilter::TriggersOnly);
        ++i;
    };
    for (int k = 0; k < 1000; ++k) query();
    const long long before = bench::Allocations();
    for (auto _ : state) query();
    benchmark::DoNotOptimize(total);
    state.counters["allocations_per_query"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["found_per_query"] = static_cast<double>(total) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapBoxOnAStressMap);

}  // namespace

BENCHMARK_MAIN();
