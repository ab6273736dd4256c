/*
 * Drives a ParticleEmitter by hand with fixed time steps and checks emission, motion, death,
 * capacity, force fields and drawn size. Tests configure the emitter first, then call Play, which
 * fires the bursts due at time zero, and then Simulate to advance it. Long lifetimes are used
 * where a count should reflect emission alone. The last test goes through the scene's late update
 * and the global Time instead.
 */
#include "engine/particles/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/particles/ForceField.h"
#include "engine/scene/Scene.h"

namespace {

using engine::ForceField;
using engine::Particle;
using engine::ParticleBurst;
using engine::ParticleEmitter;
using engine::Vec3;

class ParticleEmitterTest : public ::testing::Test {
protected:
    engine::Scene scene;
    // Has to stay declared after scene, since members are initialised in order and this reference
    // comes from it.
    ParticleEmitter& emitter = scene.CreateObject("Emitter").AddComponent<ParticleEmitter>();

    void Steps(int steps, float dt) {
        for (int i = 0; i < steps; ++i) emitter.Simulate(dt);
    }
};

struct EmissionCase {
    const char* name;
    std::vector<ParticleBurst> bursts;
    float rate;
    float duration;
    bool looping;
    int steps;  // of 0.1 s
    int expected;
};

TEST_F(ParticleEmitterTest, EmitsItsBurstsAndRateOverTheCycle) {
    // Times are steps of 0.1 s. Fifteen steps of a looping 1 s cycle reach the burst at 0 twice,
    // giving 2 + 2 = 4. A rate of 25 over 0.3 s makes 7.5, of which 7 are whole; a rate of 10
    // stops after 0.5 s with 5.
    const EmissionCase cases[] = {
        {"burst at the start fires with the play", {{0, 12}}, 0, 1, false, 0, 12},
        {"later burst waits for its time", {{0.5f, 3}}, 0, 1, false, 4, 0},
        {"later burst fires once reached", {{0.5f, 3}}, 0, 1, false, 6, 3},
        {"a one-shot cycle fires each burst once", {{0, 2}, {0.3f, 1}}, 0, 1, false, 30, 3},
        {"a looping cycle fires again", {{0, 2}}, 0, 1, true, 15, 4},
        {"rate counts whole particles", {}, 25, 10, false, 3, 7},
        {"rate ends with the cycle", {}, 10, 0.5f, false, 20, 5},
    };
    for (const EmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one emitter, so particles from the previous case must go before counting
        // starts.
        emitter.Clear();
        // Outlasts the longest case, which runs 3 s, so no particle dies before it is counted.
        emitter.StartLifetime(100);
        emitter.Bursts(c.bursts);
        emitter.RateOverTime(c.rate);
        emitter.Duration(c.duration);
        emitter.Looping(c.looping);
        emitter.Play();
        Steps(c.steps, 0.1f);
        EXPECT_EQ(emitter.ParticleCount(), c.expected);
    }
}

TEST_F(ParticleEmitterTest, ParticlesStartWithTheSettingsMoveAndDie) {
    emitter.GetTransform().Position(Vec3{1, 2, 3});
    emitter.StartLifetime(0.25f);
    emitter.StartSpeed(2);
    emitter.StartSize(0.25f);
    emitter.StartColor(engine::Rgba{1, 0, 0, 1});
    emitter.Duration(0.2f);
    emitter.Bursts({{0, 5}});
    emitter.Play();
    ASSERT_EQ(emitter.ParticleCount(), 5);
    for (const Particle& p : emitter.Particles()) {
        EXPECT_NEAR(p.velocity.Length(), 2, 1e-4f);
        EXPECT_FLOAT_EQ(p.remainingLifetime, 0.25f);
        EXPECT_FLOAT_EQ(p.size, 0.25f);
        EXPECT_FLOAT_EQ(p.color.g, 0);
    }
    Steps(2, 0.1f);
    // Speed 2 for 0.2 s carries each particle 0.4 from the emitter, whichever direction it took.
    for (const Particle& p : emitter.Particles()) EXPECT_NEAR(Vec3::Distance(p.position, Vec3{1, 2, 3}), 0.4f, 1e-4f);
    EXPECT_TRUE(emitter.IsPlaying()) << "emission is over, the particles are not";
    // The total of 0.3 s now exceeds the lifetime of 0.25 s.
    Steps(1, 0.1f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_FALSE(emitter.IsPlaying()) << "a finished one-shot with no particles has stopped";
}

TEST_F(ParticleEmitterTest, WrittenParticlesReplaceTheLiveOnesAndZeroLifetimeRemoves) {
    emitter.StartLifetime(5);
    emitter.Bursts({{0, 4}});
    emitter.Play();
    emitter.Simulate(0.1f);
    // Larger than needed on purpose: the returned count, not the buffer's size, says how many
    // entries are valid.
    std::vector<Particle> buffer(8);
    const int n = emitter.GetParticles(buffer);
    ASSERT_EQ(n, 4);
    buffer[1].remainingLifetime = 0;
    buffer[2].position = Vec3{9, 9, 9};
    emitter.SetParticles(std::span<const Particle>(buffer.data(), static_cast<std::size_t>(n)));
    ASSERT_EQ(emitter.ParticleCount(), 3);
    // The particle moved at index 2 closes up to index 1 once its dead neighbour is dropped.
    EXPECT_FLOAT_EQ(emitter.Particles()[1].position.x, 9);

    // The count has to be no lower than the emitter's default limit, because the check expects
    // exactly that limit.
    std::vector<Particle> tooMany(300, buffer[0]);
    emitter.SetParticles(tooMany);
    EXPECT_EQ(emitter.ParticleCount(), emitter.MaxParticles());
}

TEST_F(ParticleEmitterTest, CapacityIsReservedAndEmissionBeyondItIsDropped) {
    emitter.MaxParticles(10);
    emitter.StartLifetime(100);
    emitter.RateOverTime(100);
    emitter.Looping(true);
    emitter.Play();
    emitter.Simulate(0.01f);
    // Taken once the first particle exists. The steps below offer about 250 more for the nine
    // places left, so the store is pushed well past its limit.
    const Particle* storage = emitter.Particles().data();
    Steps(50, 0.05f);
    EXPECT_EQ(emitter.ParticleCount(), 10);
    EXPECT_EQ(emitter.Particles().data(), storage) << "steady play must not grow the store";
}

TEST_F(ParticleEmitterTest, StopEndsEmissionClearRemovesParticles) {
    emitter.StartLifetime(100);
    emitter.RateOverTime(10);
    emitter.Looping(true);
    emitter.Play();
    Steps(5, 0.1f);
    emitter.Stop();
    // With a lifetime of 100 nothing dies during the test, so any later change in this count would
    // be new emission.
    const int count = emitter.ParticleCount();
    Steps(5, 0.1f);
    EXPECT_EQ(emitter.ParticleCount(), count);
    EXPECT_TRUE(emitter.IsPlaying()) << "live particles keep a stopped emitter playing";
    emitter.Clear();
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, ForceFieldsPushOnlyEmittersThatOptInAndOnlyInside) {
    ForceField& field = scene.CreateObject("Field").AddComponent<ForceField>();
    field.Radius(5);
    field.Force(Vec3{0, 10, 0});
    scene.CreateObject("Far").GetTransform().Position(Vec3{100, 0, 0});
    ParticleEmitter& far = scene.CreateObject("FarEmitter").AddComponent<ParticleEmitter>();
    far.GetTransform().Position(Vec3{100, 0, 0});
    for (ParticleEmitter* e : {&emitter, &far}) {
        e->StartLifetime(10);
        e->Bursts({{0, 1}});
        e->UseForceFields(true);
        e->Play();
    }
    ParticleEmitter& deaf = scene.CreateObject("Deaf").AddComponent<ParticleEmitter>();
    deaf.StartLifetime(10);
    deaf.Bursts({{0, 1}});
    deaf.Play();

    for (ParticleEmitter* e : {&emitter, &far, &deaf}) e->Simulate(0.1f);
    for (ParticleEmitter* e : {&emitter, &far, &deaf}) e->Simulate(0.1f);
    // A force of 10 over two steps of 0.1 s adds 2 to the velocity. The far emitter stands 100
    // away from a field of radius 5, and the deaf one never opted in.
    EXPECT_NEAR(emitter.Particles()[0].velocity.y, 2, 1e-4f);
    EXPECT_FLOAT_EQ(far.Particles()[0].velocity.y, 0);
    EXPECT_FLOAT_EQ(deaf.Particles()[0].velocity.y, 0);

    field.Enabled(false);
    // Were the field still acting, this third step would bring the velocity to 3.
    emitter.Simulate(0.1f);
    EXPECT_NEAR(emitter.Particles()[0].velocity.y, 2, 1e-4f) << "a disabled field pushes nothing";
}

TEST_F(ParticleEmitterTest, DrawnSizeIsCappedByTheMaximumParticleSize) {
    emitter.MaxParticleSize(0.5f);
    Particle small;
    small.size = 0.2f;
    Particle large;
    large.size = 3;
    EXPECT_FLOAT_EQ(emitter.DrawnSize(small), 0.2f);
    EXPECT_FLOAT_EQ(emitter.DrawnSize(large), 0.5f);
}

TEST_F(ParticleEmitterTest, SimulatesItselfInLateUpdateOnScaledTime) {
    emitter.StartLifetime(1);
    emitter.Bursts({{0, 1}});
    emitter.Play();
    // Time is global, so whatever earlier tests left in it is cleared first.
    engine::Time::Reset();
    engine::Time::BeginFrame(0.3f);
    scene.RunStart();
    scene.RunLateUpdate();
    ASSERT_EQ(emitter.ParticleCount(), 1);
    engine::Time::TimeScale(0.5f);
    engine::Time::BeginFrame(0.3f);
    scene.RunLateUpdate();
    // Restored ahead of the ASSERT, which would leave the function on failure and pass the half
    // speed on to later tests.
    engine::Time::TimeScale(1);
    ASSERT_EQ(emitter.ParticleCount(), 1);
    EXPECT_NEAR(emitter.Particles()[0].remainingLifetime, 0.55f, 1e-4f) << "0.3 s, then the scaled 0.15 s";
}

}  // namespace
