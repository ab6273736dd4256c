#pragma once
// One frame of a scene alone, as the engine's frame runs it, without input or physics.
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace kit {

inline void SceneFrame(engine::Scene& scene, float dt = 1.0f / 60) {
    engine::Time::BeginFrame(dt);
    scene.RunStart();
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunLateUpdate();
    scene.EndOfFrame();
}

}  // namespace kit
