/*
 * Runs a pooled particle effect through a whole engine: take a copy from the prototype, play it at
 * a position, run frames until its particles are gone, and find it back in the pool. The
 * template's recipe builds the effect with an emitter on a child object, and the prototype made
 * from it is the key to the pool. The tests watch the pool's counts to tell whether copies are
 * out, waiting or newly made.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/animation/ParticleEffect.h"
#include "game/core/ObjectPools.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

// A one-off sparkle: played where something happened, it outlives whoever asked for it and goes
// back to its pool when its last particle is gone.
struct ParticleEffectTest : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60.0f;
    engine::Template sparkle{"Sparkle", [](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
                                 engine::SceneObject& root = scene.CreateObject("Sparkle", parent);
                                 auto& effect = root.AddComponent<ParticleEffect>();
                                 // Kept small so that a request to warm five copies runs into the
                                 // cap.
                                 effect.Limit(2);
                                 auto& emitter =
                                     scene.CreateObject("Emitter", &root).AddComponent<engine::ParticleEmitter>();
                                 emitter.Bursts({{0, 5}});
                                 emitter.Duration(0.1f);
                                 // A looping emitter would go on making particles, and the copy
                                 // would have no moment to return.
                                 emitter.Looping(false);
                                 // Leaves the start to the effect's Play.
                                 emitter.PlayOnAwake(false);
                                 emitter.StartLifetime(0.5f);
                                 effect.SetParticles(&emitter);
                                 return root;
                             }};
    // Declared after the template, so it is destroyed first and the scene's copies go before the
    // recipe they came from.
    engine::Engine engine;

    ObjectPool& Pool() { return ObjectPools::Get(*sparkle.PrototypeComponent<ParticleEffect>()); }
};

TEST_F(ParticleEffectTest, PlaysWhereAskedAndReturnsOnceItsParticlesAreGone) {
    ParticleEffect* effect = sparkle.PrototypeComponent<ParticleEffect>()->Get<ParticleEffect>(PoolCopy::Active);
    ASSERT_NE(effect, nullptr);
    effect->Play(Vec3{3, 0, -2});
    EXPECT_EQ(effect->GetTransform().Position().x, 3);
    engine.Frame(FRAME);
    const auto* emitter = effect->Object().GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    EXPECT_GT(emitter->ParticleCount(), 0) << "the burst is on show";
    EXPECT_EQ(Pool().UnavailableCount(), 1u);
    // Emission lasts 0.1 s and a particle 0.5 s, about 36 frames together; 60 is a bound that
    // keeps a copy that fails to return from hanging the test.
    for (int i = 0; i < 60 && Pool().UnavailableCount() > 0; ++i) engine.Frame(FRAME);
    EXPECT_EQ(Pool().UnavailableCount(), 0u) << "back in its pool within its lifetime";
    EXPECT_FALSE(effect->Object().ActiveSelf());

    // The next play takes the same copy again.
    EXPECT_EQ(sparkle.PrototypeComponent<ParticleEffect>()->Get<ParticleEffect>(PoolCopy::Active), effect);
    // Still one copy in total, so the second request reused the first instead of building another.
    EXPECT_EQ(Pool().Count(), 1);
}

TEST_F(ParticleEffectTest, WarmingMakesTheCopiesBeforeTheFirstPlay) {
    Pool().Warm(5);
    EXPECT_EQ(Pool().Count(), 2) << "never past the cap";
    EXPECT_EQ(Pool().AvailableCount(), 2u);
    // Two copies are already waiting, which meets the request.
    Pool().Warm(2);
    EXPECT_EQ(Pool().Count(), 2) << "a warm pool makes nothing more";
}

}  // namespace
