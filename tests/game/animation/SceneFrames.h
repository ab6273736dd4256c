#pragma once
// The least frame loop an animation needs: a headless scene on a fixed clock.
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace AnimationTests {

inline constexpr float FRAME = 1.0f / 60;

inline void Frame(engine::Scene& scene, float dt = FRAME) {
    engine::Time::BeginFrame(dt);
    scene.RunStart();
    scene.RunUpdate();
    scene.RunRoutines();
    scene.RunLateUpdate();
    scene.EndOfFrame();
}

}  // namespace AnimationTests
