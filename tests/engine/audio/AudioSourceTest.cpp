/*
 * Plays sources through a NullAudioMixer and moves time by hand with Update, so results depend on
 * neither a device nor a real clock. The fixture installs its own mixer as the main one, which is
 * shared global state, and each fixture test then starts sounds, advances time and reads back the
 * voice count, voice order, volume or source time. The clips are silent, since only their lengths
 * matter to these checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int RATE = 1000;

// The mixer is declared before the scene, so it is destroyed after the scene and the sources in
// it.
struct AudioFixture : ::testing::Test {
    AudioFixture() {
        AudioMixer::SetMain(&mixer);
        // SetSink returns the sink it replaces, so quiet holds the earlier sink, not the silent
        // lambda, and the destructor puts it back.
        quiet = Log::SetSink([](LogLevel, std::string_view, const SceneObject*) {});
    }
    ~AudioFixture() override { Log::SetSink(quiet); }

    AudioSource& MakeSource(const char* name = "speaker") {
        AudioSource& source = scene.CreateObject(name).AddComponent<AudioSource>();
        source.Clip(&longClip);
        return source;
    }
    // Advances in frame-sized steps, as the frame loop does.
    void Advance(float seconds, float frame = 0.05f) {
        // Rounding keeps a float quotient just under a whole number from losing a step: 0.9 / 0.05
        // must give 18 steps, not 17. A time that is no multiple of the frame goes to the nearest
        // step.
        const long steps = std::lround(seconds / frame);
        // Goes through Main rather than the mixer member, so it moves whichever mixer is installed
        // at the time.
        for (long i = 0; i < steps; ++i) AudioMixer::Main().Update(frame);
    }

    NullAudioMixer mixer{8};
    Scene scene;
    AudioClip longClip = AudioClip::Silence("long", 1.0f, RATE);
    AudioClip blip = AudioClip::Silence("blip", 0.3f, RATE);
    Log::Sink quiet;
};

TEST(AudioClipTest, LengthFollowsTheSamplesAndABadRateIsNamed) {
    AudioClip clip("chime", std::vector<float>(500, 0.25f), 1000);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(clip.Samples().size(), 500u);
    // Caught by hand because the message is checked too: it must carry the clip's name in quotes.
    try {
        AudioClip bad("hum", {0.1f}, 0);
        FAIL() << "a clip with no sample rate was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"hum\""), std::string::npos) << e.what();
    }
}

TEST_F(AudioFixture, PlayKeepsTimeAndStopsAtTheEndOfTheClip) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.9f, 1e-4f);
    // Brings the total to 1.1 s, past the end of the 1 s clip, so the voice is dropped and Time
    // falls back to 0.
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioFixture, ALoopingClipWrapsAndPlayRestartsIt) {
    AudioSource& source = MakeSource();
    source.Loop(true);
    source.Play();
    Advance(2.5f);
    ASSERT_TRUE(source.IsPlaying());
    // 2.5 s in a 1 s clip is two full turns and 0.5 s. The tolerance is wider here because fifty
    // float steps add up.
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);

    source.Play();  // a second Play starts over rather than layering
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 1u);

    source.Loop(false);  // the playing clip follows the flag
    Advance(1.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, OneShotsOverlapAndEndOnTheirOwn) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(&blip);
    Advance(0.2f);
    source.PlayOneShot(&blip, 0.5f);
    source.Play();
    ASSERT_EQ(mixer.VoiceCount(), 3u);
    EXPECT_TRUE(mixer.Voice(0).oneShot);
    EXPECT_FALSE(mixer.Voice(2).oneShot);

    // The clock now stands at 0.35 s: the first blip ended at 0.3, the second runs from 0.2 to
    // 0.5. Voices keep their starting order, so the second moves down to index 0.
    Advance(0.15f);  // the first one-shot has run out, the second has not
    ASSERT_EQ(mixer.VoiceCount(), 2u);
    EXPECT_FLOAT_EQ(mixer.Voice(0).volume, 0.5f);
    EXPECT_NEAR(source.Time(), 0.15f, 1e-4f);  // one-shots do not move the clip's time

    source.Stop();  // takes the one-shots too
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioFixture, HeardVolumeFollowsSourceAndListenerWhileTimeGoesOn) {
    AudioSource& source = MakeSource();
    source.Volume(2);
    // A volume above 1 is clamped to 1.
    EXPECT_EQ(source.Volume(), 1.0f);
    source.Volume(0.8f);
    source.Play();

    struct Case {
        const char* what;
        bool sourceMuted;
        bool listenerMuted;
        float master;
        float heard;
    };
    const Case cases[] = {
        {"as set", false, false, 1, 0.8f},
        {"source muted", true, false, 1, 0},
        {"listener muted", false, true, 1, 0},
        {"master at half", false, false, 0.5f, 0.4f},
    };
    // One voice serves all four cases: they use 0.4 s of the 1 s clip, so it never ends midway. In
    // the last case 0.8 times a master of 0.5 gives 0.4.
    for (const Case& c : cases) {
        source.Mute(c.sourceMuted);
        mixer.Muted(c.listenerMuted);
        mixer.MasterVolume(c.master);
        const float before = source.Time();
        mixer.Update(0.1f);
        ASSERT_EQ(mixer.VoiceCount(), 1u) << c.what;
        EXPECT_FLOAT_EQ(mixer.Voice(0).volume, c.heard) << c.what;
        EXPECT_NEAR(source.Time() - before, 0.1f, 1e-5f) << c.what << ": a silent voice still keeps time";
    }
}

TEST_F(AudioFixture, PausingTheListenerHoldsEveryVoiceInPlace) {
    AudioSource& source = MakeSource();
    source.Play();
    mixer.Update(0.25f);
    mixer.Paused(true);
    // Twice the clip's length, so the voice would have ended if paused time still counted.
    Advance(2.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    mixer.Paused(false);
    mixer.Update(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

TEST_F(AudioFixture, ASourceThatSleepsOrGoesFallsSilent) {
    AudioSource& kept = MakeSource("kept");
    AudioSource& hidden = MakeSource("hidden");
    AudioSource& disabled = MakeSource("disabled");
    AudioSource& destroyed = MakeSource("destroyed");
    // Four sources with two voices each fill the mixer's eight places exactly. One more sound
    // would push out the oldest voice, which belongs to kept.
    for (AudioSource* s : {&kept, &hidden, &disabled, &destroyed}) {
        s->Play();
        s->PlayOneShot(&blip);
    }
    hidden.Object().SetActive(false);
    disabled.Enabled(false);
    scene.Destroy(destroyed.Object());
    // From here on the destroyed reference must not be used, as its object may be gone.
    scene.EndOfFrame();

    ASSERT_EQ(mixer.VoiceCount(), 2u);
    EXPECT_EQ(mixer.Voice(0).source, &kept);
    EXPECT_EQ(mixer.Voice(1).source, &kept);
    EXPECT_FALSE(hidden.IsPlaying());

    hidden.Play();  // asleep: nothing starts
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    hidden.Object().SetActive(true);
    hidden.Play();
    EXPECT_TRUE(hidden.IsPlaying());
}

TEST_F(AudioFixture, AFullMixerGivesTheOldestVoiceToTheNewSound) {
    NullAudioMixer small(2);
    // Installed before any Play, so that all three sounds compete for its two places.
    AudioMixer::SetMain(&small);
    AudioSource& first = MakeSource("first");
    AudioSource& second = MakeSource("second");
    AudioSource& third = MakeSource("third");
    first.Play();
    second.Play();
    third.Play();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_EQ(small.VoiceCount(), 2u);
}

TEST_F(AudioFixture, SwitchingMixersSilencesTheOldOne) {
    AudioSource& source = MakeSource();
    source.Play();
    NullAudioMixer other;
    AudioMixer::SetMain(&other);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_FALSE(source.IsPlaying());
    // The local mixer ends with this test body, before the fixture's scene does, so the fixture's
    // own is made the main one again.
    AudioMixer::SetMain(&mixer);
}

}  // namespace
