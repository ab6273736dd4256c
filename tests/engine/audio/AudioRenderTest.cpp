#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRender.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int RATE = 1000;  // device frames per second: a 5 ms ramp is 5 frames
constexpr float FRAME = 0.02f;
constexpr std::size_t FRAME_SAMPLES = 20;

std::vector<float> Ramp(std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = 0.01f * static_cast<float>(i);
    return samples;
}

struct AudioRenderFixture : ::testing::Test {
    AudioRenderFixture() {
        AudioMixer::SetMain(&mixer);
        quiet = Log::SetSink([](LogLevel, std::string_view, const SceneObject*) {});
    }
    ~AudioRenderFixture() override { Log::SetSink(quiet); }

    AudioSource& Source(const AudioClip& clip, float volume = 1) {
        AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
        source.Clip(&clip);
        source.Volume(volume);
        return source;
    }
    // One frame as the game runs it: the mixer keeps time, then the device takes the frame's samples.
    std::vector<float> Frame(std::size_t frames = FRAME_SAMPLES, float seconds = FRAME) {
        mixer.Update(seconds);
        std::vector<float> out(frames * static_cast<std::size_t>(render.Channels()));
        render.Render(mixer, out, seconds);
        return out;
    }
    // The first render after a voice started in this frame.
    std::vector<float> First() { return Frame(); }

    NullAudioMixer mixer{8};
    Scene scene;
    AudioRender render{RATE, 1};
    Log::Sink quiet;
    AudioClip level{"level", std::vector<float>(200, 0.5f), RATE};
};

TEST(AudioRenderSetup, ABadRateOrChannelCountIsRefused) {
    EXPECT_THROW(AudioRender(0, 2), std::invalid_argument);
    EXPECT_THROW(AudioRender(48000, 0), std::invalid_argument);
}

TEST(AudioRenderSoftClip, PassesQuietSamplesAndBendsLoudOnesBelowFullScale) {
    for (float x : {0.0f, 0.1f, -0.3f, 0.6f}) EXPECT_FLOAT_EQ(AudioRender::SoftClip(x), x);
    float previous = AudioRender::SoftClip(0.6f);
    for (float x = 0.61f; x < 20; x *= 1.3f) {
        const float y = AudioRender::SoftClip(x);
        EXPECT_GE(y, previous) << x;
        EXPECT_LE(y, 1.0f) << x;
        if (x < 2) {
            EXPECT_LT(y, 0.999f) << x;
        }
        EXPECT_FLOAT_EQ(AudioRender::SoftClip(-x), -y);
        previous = y;
    }
}

// The first samples of a voice started during the frame are heard, at its volume, on every channel.
TEST_F(AudioRenderFixture, AVoiceIsHeardFromItsFirstSampleOnEveryChannelAndInBothFormats) {
    AudioRender stereo(RATE, 2);
    AudioClip ramp("ramp", Ramp(50), RATE);
    Source(ramp, 0.5f).Play();
    mixer.Update(FRAME);
    std::vector<float> floats(FRAME_SAMPLES * 2);
    stereo.Render(mixer, floats, FRAME);
    for (std::size_t i = 0; i < FRAME_SAMPLES; ++i) {
        EXPECT_NEAR(floats[2 * i], 0.5f * 0.01f * static_cast<float>(i), 1e-6f) << i;
        EXPECT_EQ(floats[2 * i], floats[2 * i + 1]);
    }

    AudioRender shorts(RATE, 2);
    std::vector<std::int16_t> ints(FRAME_SAMPLES * 2 + 1, 7);  // one sample past the last whole frame
    shorts.Render(mixer, ints, FRAME);
    for (std::size_t i = 0; i < FRAME_SAMPLES * 2; ++i)
        EXPECT_EQ(ints[i], static_cast<std::int16_t>(std::lround(floats[i] * 32767))) << i;
    EXPECT_EQ(ints.back(), 0);
}

TEST_F(AudioRenderFixture, AClipAtAnotherRateIsResampledLinearly) {
    AudioRender fast(2 * RATE, 1);  // the device runs twice as fast as the clip
    AudioClip ramp("ramp", Ramp(50), RATE);
    Source(ramp).Play();
    mixer.Update(FRAME);
    std::vector<float> out(40);
    fast.Render(mixer, out, FRAME);
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], 0.005f * static_cast<float>(i), 1e-6f) << i;
}

TEST_F(AudioRenderFixture, ALoopingClipWrapsWithoutAGapAcrossRenders) {
    AudioClip four("four", {0.1f, 0.2f, 0.3f, 0.4f}, RATE);
    AudioSource& source = Source(four);
    source.Loop(true);
    source.Play();
    std::vector<float> heard;
    for (int f = 0; f < 3; ++f)
        for (float s : Frame(7, 0.007f)) heard.push_back(s);
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], 0.1f * static_cast<float>(i % 4 + 1), 1e-6f) << i;
    EXPECT_EQ(render.CursorCount(), 1u);
}

TEST_F(AudioRenderFixture, AVolumeChangeRampsInsteadOfJumping) {
    AudioSource& source = Source(level);
    source.Play();
    First();
    source.Volume(0.2f);
    const std::vector<float> out = Frame();
    // 0.5 at full volume down to 0.1, in steps of a fifth of full scale per frame at most.
    EXPECT_GT(out[0], 0.1f);
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(std::fabs(out[i] - out[i - 1]), 0.5f * 0.2f + 1e-6f) << i;
    for (std::size_t i = 5; i < out.size(); ++i) EXPECT_NEAR(out[i], 0.1f, 1e-6f) << i;
}

// Mute of the source, mute of the listener and the master volume each reach what is heard.
TEST_F(AudioRenderFixture, MuteAndMasterVolumeAreHonoured) {
    AudioSource& muted = Source(level);
    muted.Mute(true);
    muted.Play();
    for (float s : First()) EXPECT_EQ(s, 0.0f);

    muted.Mute(false);
    mixer.MasterVolume(0.5f);
    EXPECT_NEAR(Frame().back(), 0.25f, 1e-6f);

    mixer.Muted(true);
    const std::vector<float> out = Frame();
    EXPECT_GT(out[0], 0.0f);  // ramped, not cut
    for (std::size_t i = 5; i < out.size(); ++i) EXPECT_EQ(out[i], 0.0f) << i;
}

TEST_F(AudioRenderFixture, AStoppedVoiceFadesOutWithinTheRenderAndIsDropped) {
    AudioSource& source = Source(level);
    source.Play();
    First();
    source.Stop();
    const std::vector<float> out = Frame();
    EXPECT_GT(out[0], 0.0f);
    for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(out[i], out[i - 1]);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(render.CursorCount(), 0u);
    for (float s : Frame()) EXPECT_EQ(s, 0.0f);
}

// A clip that ends between two frames is heard to its last sample, once, and nothing more.
TEST_F(AudioRenderFixture, AnEndedVoicePlaysOutItsTailExactlyOnce) {
    AudioClip ramp("ramp", Ramp(30), RATE);
    Source(ramp).Play();
    std::vector<float> heard;
    for (int f = 0; f < 4; ++f)
        for (float s : Frame()) heard.push_back(s);
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], i < 30 ? 0.01f * static_cast<float>(i) : 0.0f, 1e-6f) << i;
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_EQ(render.CursorCount(), 0u);
}

// A device that keeps its queue ahead renders past the mixer's time: the cursor reaches the
// end first and must not take the still-reported voice for a new one.
TEST_F(AudioRenderFixture, AVoiceTheMixerStillReportsIsNotRestartedAfterItsEnd) {
    AudioClip ramp("ramp", Ramp(30), RATE);
    Source(ramp).Play();
    const std::vector<float> ahead = Frame(60, FRAME);
    for (std::size_t i = 0; i < ahead.size(); ++i)
        EXPECT_NEAR(ahead[i], i < 30 ? 0.01f * static_cast<float>(i) : 0.0f, 1e-6f) << i;
    ASSERT_EQ(mixer.VoiceCount(), 1u);
    for (float s : Frame(20, 0.005f)) EXPECT_EQ(s, 0.0f);
    ASSERT_EQ(mixer.VoiceCount(), 1u);
    for (float s : Frame()) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(render.CursorCount(), 0u);
}

TEST_F(AudioRenderFixture, APausedMixerFallsSilentAndResumesWhereItStood) {
    AudioClip ramp("ramp", Ramp(100), RATE);
    Source(ramp).Play();
    First();  // samples 0..19
    mixer.Paused(true);
    const std::vector<float> paused = Frame();
    EXPECT_GT(paused[0], 0.0f);
    for (std::size_t i = 5; i < paused.size(); ++i) EXPECT_EQ(paused[i], 0.0f) << i;
    for (float s : Frame()) EXPECT_EQ(s, 0.0f);
    mixer.Paused(false);
    const std::vector<float> resumed = Frame();
    // Back in over the ramp from about where the fade left it (samples 20 to 24), not from the start.
    EXPECT_NEAR(resumed.back(), 0.01f * (20 + 4.5f + 19), 0.006f);
}

// More voices than cursors: the newest are followed as far as room allows; nothing grows.
TEST_F(AudioRenderFixture, CursorsNeverGrowPastWhatWasReserved) {
    AudioRender small(RATE, 1, 3);
    AudioSource& source = Source(level);
    for (int i = 0; i < 6; ++i) source.PlayOneShot(&level, 0.1f);
    mixer.Update(FRAME);
    std::vector<float> out(FRAME_SAMPLES);
    small.Render(mixer, out, FRAME);
    EXPECT_EQ(small.CursorCount(), 3u);
    EXPECT_NEAR(out.back(), 3 * 0.05f, 1e-6f);
}

}  // namespace
