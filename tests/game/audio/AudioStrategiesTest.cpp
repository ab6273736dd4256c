/*
 * Checks what each way of playing and stopping does to a sound over time, then how a capped pool
 * and Music hand out copies. Each test builds a template for the pair it needs, plays a copy,
 * steps whole frames and reads the source, the fader or the mixer's voices. The expected volumes
 * follow from the fixture's linear fade: 30 frames between silence and the authored 0.8.
 */
#include <gtest/gtest.h>

#include "game/audio/Music.h"
#include "tests/game/audio/AudioScene.h"

using namespace Hatchvale;
using namespace AudioTests;

namespace {

class AudioStrategiesTest : public AudioScene {};

// After six frames the first voice has moved on, so a last voice at position 0 must come from the
// second Play. Instant replaces its voice and leaves one; OneShot adds a second. The count of two
// also relies on the first case's Stop having removed its voice.
TEST_F(AudioStrategiesTest, QuickOneShotsLayerAndQuickPlaysRestart) {
    struct Case {
        PlayKind kind;
        std::size_t voices;
    };
    for (const Case& c : {Case{PlayKind::Instant, 1}, Case{PlayKind::OneShot, 2}}) {
        Audio& sound = PlayCopy(SoundTemplate(c.kind, StopKind::Instant));
        Frames(6);
        sound.Play();
        EXPECT_EQ(mixer.VoiceCount(), c.voices);
        EXPECT_FLOAT_EQ(mixer.Voice(mixer.VoiceCount() - 1).position, 0.0f);
        sound.Stop();
        EXPECT_FALSE(SourceOf(sound).IsPlaying());
    }
}

TEST_F(AudioStrategiesTest, AFadeInRisesFromSilenceToTheAuthoredVolume) {
    Frames(1);  // the fade's first step takes the frame's time, none before the first frame
    Audio& sound = PlayCopy(SoundTemplate(PlayKind::FadeIn, StopKind::Instant));
    engine::AudioSource& source = SourceOf(sound);
    auto& fader = Part<AudioFader>(sound);
    // The first step is taken at once: one frame of half a second.
    EXPECT_NEAR(source.Volume(), AUTHORED_VOLUME * FRAME / fade.Duration, 1e-4f);
    // With the step taken at once this makes 15 of 30 steps, so the volume is half of 0.8, or 0.4.
    // Twenty more go past the end, where it must settle on exactly 0.8.
    Frames(14);
    EXPECT_NEAR(source.Volume(), AUTHORED_VOLUME * 0.5f, 1e-3f);
    Frames(20);
    EXPECT_FLOAT_EQ(source.Volume(), AUTHORED_VOLUME);
    EXPECT_FALSE(fader.Fading());

    source.Volume(0.3f);  // wherever it was left, a fade-in starts from silence
    sound.Play();
    EXPECT_LT(source.Volume(), 0.3f);
}

TEST_F(AudioStrategiesTest, ANewFadeCutsTheRunningOneOffAndTryStopHoldsTheVolume) {
    Audio& sound = PlayCopy(SoundTemplate(PlayKind::FadeIn, StopKind::FadeOut));
    engine::AudioSource& source = SourceOf(sound);
    auto& fader = Part<AudioFader>(sound);
    Frames(10);

    const float quick = 0.1f;  // ends long before the fade-in would have
    fader.Begin(0.6f, 0, quick, fade.Curve);
    // The first step covers 1/60 of 0.1 s, a sixth of the way, so the volume goes from 0.6 to 0.5.
    EXPECT_NEAR(source.Volume(), 0.6f * (1 - FRAME / quick), 1e-4f) << "starts from its own from";
    // Long enough for the first fade-in to have reached 0.8 had it still been running, so a zero
    // shows that it was dropped.
    Frames(30);
    EXPECT_EQ(source.Volume(), 0.0f) << "the fade-in must not come back";

    sound.Play();
    Frames(10);
    sound.Stop();  // the fade-out starts from the authored volume, not from where the fade-in was
    // One step down from 0.8 gives about 0.773. Had the fade-out begun where the fade-in stood
    // after some ten frames, it would be below 0.3.
    EXPECT_NEAR(source.Volume(), AUTHORED_VOLUME * (1 - FRAME / fade.Duration), 1e-4f);
    Frames(5);
    const float held = source.Volume();
    fader.TryStop();
    Frames(10);
    EXPECT_FLOAT_EQ(source.Volume(), held);
    EXPECT_FALSE(fader.Fading());
}

TEST_F(AudioStrategiesTest, AFadeOutSilencesOnlyAPlayingSourceAndLeavesItPlaying) {
    Audio& sound = PlayCopy(SoundTemplate(PlayKind::FadeIn, StopKind::FadeOut));
    engine::AudioSource& source = SourceOf(sound);
    // Lets the 30-frame fade-in finish, so the volume compared below is the full authored one.
    Frames(40);
    source.Stop();
    sound.Stop();  // not playing: nothing happens
    Frames(5);
    EXPECT_FLOAT_EQ(source.Volume(), AUTHORED_VOLUME);

    sound.Play();
    Frames(60);
    sound.Stop();
    Frames(40);
    EXPECT_EQ(source.Volume(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    // The 60 frames before the stop and the 40 after it make about 1.67 s, so the source kept
    // advancing while it was silent.
    EXPECT_GT(source.Time(), 1.0f);

    sound.Play();  // starts over rather than resuming
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioStrategiesTest, AtItsCapAPoolReusesTheLatestCopyAndCutsItsSoundOff) {
    // A limit of one forces the second request back onto the copy that is still playing.
    engine::Template& sounds = SoundTemplate(PlayKind::Instant, StopKind::Instant, 1);
    Audio& first = PlayCopy(sounds);
    Frames(30);
    Audio& again = PlayCopy(sounds);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    EXPECT_EQ(SourceOf(again).Time(), 0.0f);
}

TEST_F(AudioStrategiesTest, MusicTakesItsCopyWhenCreatedAndPlaysOnAwakeWhenAsked) {
    engine::Template& tracks = SoundTemplate(PlayKind::Instant, StopKind::Instant);
    Audio* track = tracks.PrototypeComponent<Audio>();
    for (bool playOnAwake : {true, false}) {
        Music* music = nullptr;
        {
            engine::Scene::BuildScope build(engine.GetScene());  // authored first, then woken
            music = &engine.GetScene().CreateObject("music").AddComponent<Music>();
            music->SetAudio(track);
            music->SetPlayOnAwake(playOnAwake);
        }
        Audio* copy = music->Instance();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->Object().ActiveSelf());
        engine::AudioSource& source = SourceOf(*copy);
        EXPECT_EQ(source.IsPlaying(), playOnAwake);
        music->Play();
        EXPECT_TRUE(source.IsPlaying());
        music->Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
}

}  // namespace
