#pragma once
// The least frame loop an animation needs: a headless scene on a fixed clock.
#include "engine/scene/Scene.h"
#include "tests/kit/SceneFrame.h"

namespace AnimationTests {

inline constexpr float FRAME = 1.0f / 60;

inline void Frame(engine::Scene& scene, float dt = FRAME) { kit::SceneFrame(scene, dt); }

}  // namespace AnimationTests
