/*
 * Follows pooled particle bursts on their way to and from a resource counter. A test starts a
 * flight through ResourceParticlePlayer or directly on a ResourceParticle, runs frames until the
 * burst is back in its pool, and then reads the pops on the fake display and the sounds played.
 * The return to the pool marks the end of a flight throughout, whether it arrived or was dropped.
 * The display is registered globally for the life of the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldPanel.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioPlay.h"
#include "game/core/ObjectPools.h"
#include "game/economy/ResourceType.h"
#include "game/harvest/ResourceCounters.h"
#include "game/harvest/ResourceParticle.h"
#include "game/harvest/ResourceParticlePlayer.h"
#include "game/harvest/ResourceParticleProvider.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/Frames.h"
#include "tests/kit/CountingSound.h"

namespace {

using namespace Hatchvale;
using engine::Vec3;

// The display: one counter for wood, at a fixed world point.
struct FakeDisplay : IResourceCounterProvider, IResourceCounter {
    const ResourceType* type = nullptr;
    // Differs from present: with showing false the counter is found but reports itself hidden, and
    // with present false the lookup returns null. The player has to cope with both.
    bool showing = true;
    bool present = true;
    Vec3 at{10, 0, 0};
    int pops = 0;
    // Acts as provider and counter in one, so a successful lookup returns this same object and its
    // pops can be read straight from the fixture.
    IResourceCounter* Get(const ResourceType* t) override { return present && t == type ? this : nullptr; }
    bool Showing() const override { return showing; }
    Vec3 AttractionPosition() const override { return at; }
    void Play() override { ++pops; }
};

struct ParticleFlightTest : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60.0f;
    // Particles per burst. The template reads it when it builds an object, so a test that wants
    // another number sets it before its first Play. Being static, it keeps its value from one test
    // to the next, and the constructor sets it back to 12.
    static inline int burst = 12;

    ResourceType wood;
    ResourceType stone;
    FakeDisplay display;
    ResourceParticleProvider provider;
    kit::CountingSound sound;
    // Declared before the engine, as are the kinds, the provider and the sound, so that they
    // outlive the scene objects that point to them.
    engine::Template burstTemplate{
        "WoodBurst", [this](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& root = scene.CreateObject("WoodBurst", parent);
            auto& particle = root.AddComponent<ResourceParticle>();
            auto& emitter = scene.CreateObject("Emitter", &root).AddComponent<engine::ParticleEmitter>();
            emitter.Bursts({{0, burst}});
            // Longer than the longest wait here, 400 frames or about 6.7 seconds, so a particle
            // disappears by arriving and not by growing old.
            emitter.StartLifetime(10);
            emitter.StartSpeed(1);
            particle.SetParticle(&emitter);
            particle.SetType(&wood);
            particle.SetAudio(sound.Prototype());
            return root;
        }};
    engine::Engine engine;
    ResourceParticlePlayer* player = nullptr;
    engine::SceneObject* target = nullptr;

    ParticleFlightTest() {
        burst = 12;
        wood.Name("Wood");
        stone.Name("Stone");
        display.type = &wood;
        ResourceCounters::Register(display);
        provider.Groups({{&wood, burstTemplate.PrototypeComponent<ResourceParticle>()}});
        engine::Scene::BuildScope build(engine.GetScene());
        player = &engine.GetScene().CreateObject("Earner").AddComponent<ResourceParticlePlayer>();
        player->SetProvider(&provider);
        player->Initialize(&wood);
        target = &engine.GetScene().CreateObject("Purchase");
        // Well away from both the origin and the counter at x 10, so a flight out of the counter
        // has a real distance to cover.
        target->GetTransform().Position(Vec3{0, 0, 20});
    }
    // The registry was given a reference to display, which is about to be destroyed with the
    // fixture.
    ~ParticleFlightTest() override { ResourceCounters::Unregister(display); }

    ObjectPool& Pool() { return ObjectPools::Get(*burstTemplate.PrototypeComponent<ResourceParticle>()); }
    // The count has to be above zero as well, because a pool that has not made a burst yet has
    // nothing out either and would look like a finished flight.
    bool InPool() { return Pool().Count() > 0 && Pool().UnavailableCount() == 0; }
    // Frames until `done` or `limit` frames; the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        int frames = 0;
        kit::RepeatUntil(done, limit, [&] {
            engine.Frame(FRAME);
            ++frames;
        });
        return frames;
    }
};

TEST_F(ParticleFlightTest, ABurstHangsThenFliesIntoTheCounterAndReturnsToItsPool) {
    player->Play(Vec3{0, 0, 0}, WithSound::Yes);
    ASSERT_EQ(Pool().UnavailableCount(), 1u);
    // The condition stays false, so this runs exactly the given number of frames, ending three
    // short of the hang to leave room for rounding.
    FramesUntil([] { return false; }, static_cast<int>(ResourceParticle::DELAY / FRAME) - 3);
    EXPECT_EQ(display.pops, 0) << "nothing arrives during the hang";
    EXPECT_EQ(Pool().UnavailableCount(), 1u);

    FramesUntil([this] { return InPool(); }, 120);
    EXPECT_TRUE(InPool());
    EXPECT_EQ(display.pops, 12) << "one pop for every particle";
    EXPECT_EQ(sound.Plays(), 1) << "one sound for the burst";
    auto* back = Pool().Get<ResourceParticle>();
    ASSERT_NE(back, nullptr);
    const auto* emitter = back->Object().GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    // Leftover particles would show up again the next time this instance is taken from the pool.
    EXPECT_EQ(emitter->Particles().size(), 0u) << "a returned burst keeps nothing on show";
}

TEST_F(ParticleFlightTest, WithoutASoundTheCounterStillPops) {
    player->Play(Vec3{0, 0, 0}, WithSound::No);
    FramesUntil([this] { return InPool(); }, 400);
    EXPECT_EQ(display.pops, 12);
    EXPECT_EQ(sound.Plays(), 0);
}

TEST_F(ParticleFlightTest, NoCounterToShowSendsTheBurstStraightBack) {
    struct Case {
        const char* name;
        bool showing;
        bool present;
        bool toResource;
    };
    // Both reasons for having no counter are tried in both directions, since each direction starts
    // from a different call.
    const Case cases[] = {
        {"hidden counter, flight to it", false, true, true},
        {"missing counter, flight to it", true, false, true},
        {"hidden counter, flight from it", false, true, false},
        {"missing counter, flight from it", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.showing = c.showing;
        display.present = c.present;
        if (c.toResource)
            player->Play(Vec3{0, 0, 0}, WithSound::Yes);
        else
            player->PlayFromResource(target->GetTransform(), WithSound::Yes);
        // Checked before any frame has run, so the burst must be returned within the call itself.
        EXPECT_TRUE(InPool()) << "back at once";
        // Longer than a whole flight with its hang would take, to show that nothing pops or sounds
        // later.
        FramesUntil([] { return false; }, 200);
        EXPECT_EQ(display.pops, 0);
        EXPECT_EQ(sound.Plays(), 0);
    }
}

TEST_F(ParticleFlightTest, AFlightFromTheCounterFollowsAMovingTarget) {
    player->PlayFromResource(target->GetTransform(), WithSound::Yes);
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    // Moved two frames into the flight. Particles sent to the place read at the start would end at
    // z 20 and not at the new point.
    target->GetTransform().Position(Vec3{-15, 0, 25});
    // The limit allows two seconds, but the check below wants under half a second, which a flight
    // that hung first would miss.
    const int frames = FramesUntil([this] { return InPool(); }, 120);
    EXPECT_TRUE(InPool()) << "every particle reached the moved target";
    EXPECT_LT(frames, 30) << "no hang on the way out";
    EXPECT_EQ(sound.Plays(), 1);
    EXPECT_EQ(display.pops, 0) << "flights out of the counter do not pop it";
}

TEST_F(ParticleFlightTest, ATargetDestroyedDuringTheFlightStillGetsItsParticlesAtItsLastPlace) {
    player->PlayFromResource(target->GetTransform(), WithSound::Yes);
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    // From here on the target pointer must not be used. The flight has to finish from the last
    // position it read.
    engine.GetScene().Destroy(*target);
    FramesUntil([this] { return InPool(); }, 120);
    EXPECT_TRUE(InPool());
    EXPECT_EQ(sound.Plays(), 1);
}

TEST_F(ParticleFlightTest, ACounterGoneDuringTheHangDropsTheBurst) {
    player->Play(Vec3{0, 0, 0}, WithSound::Yes);
    // The counter was there when Play looked for it, so this shows that it is looked up again once
    // the hang is over and that a null result then ends the flight without a sound.
    display.present = false;
    FramesUntil([this] { return InPool(); }, 200);
    EXPECT_TRUE(InPool());
    EXPECT_EQ(sound.Plays(), 0);
}

TEST_F(ParticleFlightTest, AnEmitterThatEmitsNothingReturnsOneFrameAfterTheFirstPass) {
    burst = 0;
    player->Play(Vec3{0, 0, 0}, WithSound::Yes);
    const int frames = FramesUntil([this] { return InPool(); }, 400);
    // The cast drops any fraction of a frame, and the upper bound of three extra frames covers
    // that and the pass that finds the emitter empty.
    const int hang = static_cast<int>(ResourceParticle::DELAY / FRAME);
    EXPECT_TRUE(InPool());
    EXPECT_GE(frames, hang);
    EXPECT_LE(frames, hang + 3);
    EXPECT_EQ(display.pops, 0);
}

TEST_F(ParticleFlightTest, ASecondPlayOnTheSameInstanceReplacesTheFirstFlight) {
    // Takes a burst from the pool directly, because the player might use a new instance for each
    // call and the point here is two flights on one.
    ResourceParticle* instance =
        burstTemplate.PrototypeComponent<ResourceParticle>()->Get<ResourceParticle>(PoolCopy::Active);
    ASSERT_NE(instance, nullptr);
    instance->Play(Vec3{0, 0, 0}, WithSound::Yes);
    instance->PlayFromResource(&wood, &target->GetTransform(), WithSound::Yes);
    // The second call must already have switched the direction, before a frame runs.
    EXPECT_FALSE(instance->ToResource());
    const int frames = FramesUntil([this] { return InPool(); }, 400);
    EXPECT_LT(frames, 30) << "the first flight's hang is gone";
    EXPECT_EQ(display.pops, 0) << "the flight to the counter never ran";
    EXPECT_EQ(sound.Plays(), 1);
}

TEST_F(ParticleFlightTest, AKindWithoutATemplateIsReportedAndShowsNothing) {
    Testing::LogCapture log;
    // The provider has a template for wood and none for stone.
    player->Type(&stone);
    player->Play(Vec3{0, 0, 0}, WithSound::Yes);
    // Asks for the number of pools and not for Pool(), since no pool should exist when no burst
    // was made.
    EXPECT_EQ(ObjectPools::Count(), 0u);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Stone"), std::string::npos);
}

TEST_F(ParticleFlightTest, SteadyFlightsReuseTheirBursts) {
    for (int round = 0; round < 3; ++round) {
        player->Play(Vec3{0, 0, 0}, WithSound::Yes);
        FramesUntil([this] { return InPool(); }, 400);
    }
    EXPECT_EQ(Pool().Count(), 1);
    // Three rounds of 12 particles. With a pool count of 1, all of them came from the same
    // instance.
    EXPECT_EQ(display.pops, 36);
}

// A price tag's icon sits on a world-space panel, in screen pixels: a paid burst must end where
// the tag is seen in the world, not at its pixel numbers taken as a world point.
TEST_F(ParticleFlightTest, AFlightToAWorldPanelElementEndsAtItsPointInTheWorld) {
    const Vec3 anchorAt{4, 1, 25};
    engine::SceneObject* icon = nullptr;
    engine::ParticleEmitter* emitter = nullptr;
    {
        engine::Scene::BuildScope build(engine.GetScene());
        engine.GetScene().CreateObject("Camera").AddComponent<engine::Camera>();
        auto& anchor = engine.GetScene().CreateObject("Anchor");
        anchor.GetTransform().Position(anchorAt);
        auto& panel = engine.GetScene().CreateObject("Panel");
        panel.AddComponent<engine::Canvas>().Mode(engine::RenderMode::WorldSpace);
        panel.AddComponent<engine::RectTransform>().SizeDelta({140, 64});
        panel.AddComponent<engine::WorldPanel>().Target(&anchor);
        icon = &engine.GetScene().CreateObject("Icon", &panel);
        icon->AddComponent<engine::RectTransform>().SizeDelta({40, 40});
    }
    engine.Frame(FRAME);  // the panel places itself over its anchor
    // Taken from the pool by hand so that the test holds the instance and can watch its particles.
    auto* burstCopy = burstTemplate.PrototypeComponent<ResourceParticle>()->Get<ResourceParticle>(PoolCopy::Active);
    ASSERT_NE(burstCopy, nullptr);
    burstCopy->PlayFromResource(&wood, &icon->GetTransform(), WithSound::No);
    emitter = burstCopy->Object().GetComponentInChildren<engine::ParticleEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    Vec3 last{};
    int seen = 0;
    const int frames = FramesUntil(
        [&] {
            // Runs before the pool check, so last keeps the position seen in the final frame of
            // flight; a returned burst has no particles left to read.
            for (const engine::Particle& p : emitter->Particles()) {
                last = p.position;
                ++seen;
            }
            return InPool();
        },
        120);
    EXPECT_TRUE(InPool());
    EXPECT_LT(frames, 30);
    // With no particle seen, last would still be the origin and the distance below would mean
    // nothing.
    ASSERT_GT(seen, 0);
    // Particles are removed on arrival, so the last one seen can be a step short of the anchor.
    // One unit allows for that and is still far too small for pixel coordinates to pass.
    EXPECT_LT(Vec3::Distance(last, anchorAt), 1.0f) << last.x << ", " << last.y << ", " << last.z;
}

}  // namespace
