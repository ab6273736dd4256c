/*
 * Hangs small looping particle effects on existing scene objects. The two public functions only
 * choose a position and a set of numbers; AddPlume turns these into a child object whose emitter
 * starts by itself and keeps looping, so callers get nothing back to start or hold.
 */
#include "content/Ambience.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace Hatchvale::Content {

using engine::Rgba;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Filled by position in the calls below, so reordering the float fields still compiles but changes
// both effects.
struct Plume {
    float rate, lifetime, speed;
    Vec3 velocity;
    float size, radius;
    Rgba colour;
};

void AddPlume(engine::Scene& scene, SceneObject& parent, const char* name, Vec3 at, const Plume& plume) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.GetTransform().LocalPosition(at);
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    // Room for every particle alive at the steady rate, and one to spare.
    emitter.MaxParticles(static_cast<int>(plume.rate * plume.lifetime) + 2);
    emitter.Looping(true);
    emitter.Duration(1);
    emitter.RateOverTime(plume.rate);
    emitter.PlayOnAwake(true);
    emitter.StartLifetime(plume.lifetime);
    emitter.StartSpeed(plume.speed);
    emitter.StartVelocity(plume.velocity);
    emitter.StartSize(plume.size);
    emitter.ShapeRadius(plume.radius);
    emitter.StartColor(plume.colour);
}

}  // namespace

// 3 puffs a second living 2.6 seconds make 7.8, cut to 7 by the cast, so the emitter gets room for
// 9.
void AddChimneySmoke(engine::Scene& scene, SceneObject& building, Vec3 at) {
    AddPlume(scene, building, "Smoke", at,
             {3.0f, 2.6f, 0.12f, {0.12f, 0.65f, 0.05f}, 0.38f, 0.06f, {0.86f, 0.86f, 0.9f, 0.55f}});
}

void AddSparkles(engine::Scene& scene, SceneObject& object, Vec3 at, float radius, Rgba colour) {
    AddPlume(scene, object, "Sparkles", at, {5.0f, 1.6f, 0.2f, {0, 0.55f, 0}, 0.12f, radius, colour});
}

}  // namespace Hatchvale::Content
