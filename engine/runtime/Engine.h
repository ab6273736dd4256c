#pragma once
// The frame loop. One frame, in this order: input; fixed steps (FixedUpdate, then each fixed-step
// system such as physics) for every fixed interval of scaled time that has passed; Start of new
// components; Update; routines; LateUpdate; the separation of world panels that cover each other;
// the audio mixer; end-of-frame destruction; one commit of the preferences store. Drawing is not
// part of the frame: whoever runs the loop draws the scene after Frame returns, with the back end
// it has (headless runs draw nothing). An engine's life is one run of the game (see Run.h).
#include <memory>
#include <vector>

#include "engine/core/FixedStepSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine {
public:
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    explicit Engine(std::unique_ptr<PreferencesStore> store = PreferencesStore::InMemory());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *_scene; }
    Input& GetInput() { return Input::Main(); }
    PreferencesStore& Preferences() { return *_store; }

    void Frame(float unscaledDelta);
    void AddFixedStepSystem(FixedStepSystem* system) { _fixedSystems.push_back(system); }
    void RemoveFixedStepSystem(FixedStepSystem* system);
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }

private:
    Run _run;  // first made and last gone: the run ends after the scene and the store's last commit
    std::unique_ptr<PreferencesStore> _store;
    std::unique_ptr<Scene> _scene;
    std::vector<FixedStepSystem*> _fixedSystems;
    double _fixedAccumulator = 0;
    int _fixedStepsLastFrame = 0;
};

}  // namespace engine
