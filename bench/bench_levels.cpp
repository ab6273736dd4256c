// Level costs: building each shipped level, a physics step and an overlap query on the largest,
// and a 100 x 100-land stress map (build time and idle frame time, seen as the player sees it).
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "content/ContentLibrary.h"
#include "content/MapLayout.h"
#include "content/Recipes.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "game/dragons/Dragons.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/Resources.h"
#include "game/flow/MapLevel.h"
#include "game/harvest/Harvester.h"
#include "game/map/Map.h"
#include "game/persistence/SaveManager.h"

using namespace Hatchvale;

namespace {

Content::ContentLibrary& Library() {
    static Content::ContentLibrary content;
    static bool loaded = false;
    if (!loaded) {
        content.Load(HATCHVALE_ASSETS);
        engine::AssetLibrary::SetMain(&content.Assets());
        loaded = true;
    }
    return content;
}

// An engine with physics and the services a map needs to begin.
struct World {
    engine::Engine engine;
    engine::PhysicsWorld physics;
    World() {
        engine.AddFixedStepSystem(&physics);
        Content::ContentLibrary& content = Library();
        engine::Scene& scene = engine.GetScene();
        engine::Scene::BuildScope load(scene);
        engine::SceneObject& services = scene.CreateObject("Services");
        services.AddComponent<SaveManager>();
        auto& resources = services.AddComponent<Resources>();
        resources.SetStarting(content.StartingBalances());
        services.AddComponent<ResourceFactory>().SetType(content.UnlockedLands());
        services.AddComponent<Dragons>();
    }
    ~World() { engine.RemoveFixedStepSystem(&physics); }
    Map& Build(const engine::Template& map, const Theme* theme) {
        engine::SceneObject& root = engine.GetScene().Instantiate(map, engine::Vec3::Zero(), engine::Quat::Identity());
        Map& m = *root.GetComponent<Map>();
        m.SetTheme(theme);
        m.Initialize();
        m.Begin();
        return m;
    }
    // What the player sees over `at`: the camera where the follow camera holds it above the
    // player, and a counter along the top that price tags keep clear of.
    void View(engine::Vec3 at) {
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& rig = scene.CreateObject("CameraRig");
        rig.GetTransform().Position(at + engine::Vec3{0, 16, -10});
        engine::SceneObject& lens = scene.CreateObject("Main Camera", &rig);
        lens.GetTransform().LocalRotation(engine::Quat::LookRotation({0, -16, 10}, engine::Vec3::Up()));
        lens.AddComponent<engine::Camera>().FieldOfView = 50;
        engine::SceneObject& screen = scene.CreateObject("Screen");
        screen.AddComponent<engine::RectTransform>();
        screen.AddComponent<engine::Canvas>();
        screen.AddComponent<engine::CanvasScaler>();
        engine::SceneObject& counter = scene.CreateObject("Counter", &screen);
        auto& rect = counter.AddComponent<engine::RectTransform>();
        rect.Anchors({0, 1}, {0, 1});
        rect.Pivot({0, 1});
        rect.SizeDelta({180, 64});
        counter.AddComponent<engine::ScreenKeepOut>();
    }
    engine::KinematicBody& Walker(engine::Vec3 at) {
        engine::SceneObject& body = engine.GetScene().CreateObject("Player");
        body.GetTransform().Position(at);
        body.AddComponent<engine::SphereCollider>(0.5f);
        body.AddComponent<Harvester>();
        return body.AddComponent<engine::KinematicBody>();
    }
};

void BM_BuildShippedLevel(benchmark::State& state) {
    const MapLevel* level = Library().Levels()[static_cast<std::size_t>(state.range(0))];
    World world;
    for (auto _ : state) {
        Map& map = world.Build(*level->Map(), level->Theme);
        state.PauseTiming();
        world.engine.GetScene().Destroy(map.Object());
        world.engine.GetScene().EndOfFrame();
        state.ResumeTiming();
    }
    state.SetLabel(level->Name());
}
BENCHMARK(BM_BuildShippedLevel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_PhysicsStepOnLargestLevel(benchmark::State& state) {
    const MapLevel* level = Library().Levels().back();
    World world;
    Map& map = world.Build(*level->Map(), level->Theme);
    auto& body = world.Walker(map.GetStartingPosition());
    world.engine.Frame(1.0f / 60);
    float direction = 1;
    long long steps = 0;
    long long before = bench::Allocations();
    for (auto _ : state) {
        // Walk back and forth across the starting land, in and out of the purchase areas.
        if (++steps % 100 == 0) direction = -direction;
        body.Velocity = {4 * direction, 0, 0};
        world.physics.Step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(world.physics.ColliderCount());
    state.counters["allocs_per_step"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_PhysicsStepOnLargestLevel);

void BM_BoxOverlapOnLargestLevel(benchmark::State& state) {
    const MapLevel* level = Library().Levels().back();
    World world;
    world.Build(*level->Map(), level->Theme);
    std::vector<engine::Collider*> found;
    found.reserve(64);
    for (auto _ : state) {
        world.physics.OverlapBox({2.5f, 0, 2.5f}, {1.875f, 1.875f, 1.875f}, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_BoxOverlapOnLargestLevel);

// A 100 x 100 grid of lands for sale around one starting land.
const Content::MapLayout& StressLayout() {
    static Content::MapLayout layout;
    if (layout.Rows.empty()) {
        layout.Rows.assign(100, std::string(100, 'a'));
        layout.Rows[50][50] = 'S';
        Content::LegendEntry start;
        start.Symbol = "S";
        start.Land = Content::LandKind::Starting;
        Content::LegendEntry land;
        land.Symbol = "a";
        land.Land = Content::LandKind::Locked;
        land.Price.Resource = Library().Assets().Find<ResourceType>("Wood");
        land.Price.Amount = 50;
        layout.Legend = {start, land};
    }
    return layout;
}

void BM_StressMapBuild(benchmark::State& state) {
    Content::ContentLibrary& content = Library();
    engine::Template stress("Map_Stress", [&content](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
        return Content::BuildMap(content, s, p, StressLayout());
    });
    World world;
    for (auto _ : state) {
        Map& map = world.Build(stress, content.Levels().front()->Theme);
        state.PauseTiming();
        world.engine.GetScene().Destroy(map.Object());
        world.engine.GetScene().EndOfFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StressMapBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of a map at rest, as the playing state runs it. Kept out of line so that a profiler
// can count the instructions of one frame (callgrind --toggle-collect='*::IdleFrame(*').
[[gnu::noinline]] void IdleFrame(World& world, Map& map) {
    map.Tick();
    world.engine.Frame(1.0f / 60);
}

// Idle frames of a built map seen from its starting land, after it has settled.
void RunIdleFrames(benchmark::State& state, World& world, Map& map) {
    world.View(map.GetStartingPosition());
    for (int i = 0; i < 30; ++i) {
        map.Tick();
        world.engine.Frame(1.0f / 60);
    }
    long long frames = 0;
    long long before = bench::Allocations();
    for (auto _ : state) {
        IdleFrame(world, map);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["lands"] = static_cast<double>(map.Lands().size());
}

void BM_StressMapIdleFrame(benchmark::State& state) {
    Content::ContentLibrary& content = Library();
    engine::Template stress("Map_Stress", [&content](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
        return Content::BuildMap(content, s, p, StressLayout());
    });
    World world;
    RunIdleFrames(state, world, world.Build(stress, content.Levels().front()->Theme));
}
BENCHMARK(BM_StressMapIdleFrame)->Unit(benchmark::kMicrosecond);

// The same idle frame on the fifth shipped level, the yardstick the stress map is read against:
// the stress map's cost should come from what is active, not from the size of the map.
void BM_FifthLevelIdleFrame(benchmark::State& state) {
    const MapLevel* level = Library().Levels()[4];
    World world;
    RunIdleFrames(state, world, world.Build(*level->Map(), level->Theme));
}
BENCHMARK(BM_FifthLevelIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
