#pragma once
// Small looping effects that make the buildings look lived in: smoke from a chimney, sparkles
// rising round something magic. They are drawn only: each emitter has its own random source, so
// nothing the game simulates changes with them, and a handful of particles each keeps them cheap.
#include "engine/core/Math.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale::Content {

// Puffs of smoke rising and drifting from `at` on `building`.
void AddChimneySmoke(engine::Scene& scene, engine::SceneObject& building, engine::Vec3 at);
// Sparkles of `colour` rising from a disc of `radius` round `at` on `object`.
void AddSparkles(engine::Scene& scene, engine::SceneObject& object, engine::Vec3 at, float radius, engine::Rgba colour);

}  // namespace Hatchvale::Content
