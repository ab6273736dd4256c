#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/ui/WorldPanel.h"

namespace engine {

Engine::Engine(std::unique_ptr<PreferencesStore> store) : _store(std::move(store)) {
    // Every engine's clocks and input start afresh, a second one beside a run's too.
    Time::Reset();
    Input::Main().Clear();
    PreferencesStore::SetMain(_store.get());
    _scene = std::make_unique<Scene>();
    _fixedSystems.reserve(8);
}

Engine::~Engine() {
    // The scene goes first because its teardown runs OnDisable and OnDestroy, which may still
    // write preferences for the commit below.
    _scene.reset();
    _store->Commit();
    if (PreferencesStore::Main() == _store.get()) PreferencesStore::SetMain(nullptr);
}

void Engine::RemoveFixedStepSystem(FixedStepSystem* system) { std::erase(_fixedSystems, system); }

void Engine::Frame(float unscaledDelta) {
    Input::Main().BeginFrame();
    Time::BeginFrame(unscaledDelta);

    _fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    while (step > 0 && _fixedAccumulator + 1e-9 >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
        _fixedAccumulator -= step;
        ++steps;
        Time::SetInFixedStep(true);
        _scene->RunFixedUpdate();
        for (std::size_t i = 0; i < _fixedSystems.size(); ++i) _fixedSystems[i]->FixedStep();
        Time::SetInFixedStep(false);
    }
    // After a stall, drop the backlog rather than spiral.
    if (steps == MAX_FIXED_STEPS_PER_FRAME) _fixedAccumulator = std::min(_fixedAccumulator, step);
    _fixedStepsLastFrame = steps;

    _scene->RunStart();
    _scene->RunUpdate();
    _scene->RunRoutines();
    _scene->RunLateUpdate();
    // Every panel has its place for the frame: those that cover each other sort it out.
    WorldPanel::Separate();
    AudioMixer::Main().Update(Time::UnscaledDeltaTime());
    _scene->EndOfFrame();
    _store->Commit();
}

}  // namespace engine
