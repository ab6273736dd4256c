#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/scene/Scene.h"
#include "tests/kit/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.0f / 60;

AudioClip Tone() {
    constexpr int RATE = 22050;
    std::vector<float> samples(RATE / 5);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / RATE);
    return AudioClip("tone", std::move(samples), RATE);
}

// SDL's "disk" driver writes what the device plays into a file, at the pace of real time: a
// sound card that a test can read back.
struct SdlAudioFixture : ::testing::Test {
    SdlAudioFixture() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        AudioMixer::SetMain(&mixer);
        quiet = Log::SetSink(
            [this](LogLevel, std::string_view message, const SceneObject*) { logged.emplace_back(message); });
    }
    ~SdlAudioFixture() override {
        audio.Close();
        Log::SetSink(quiet);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Frames as the game runs them: the mixer keeps time, then the device takes the frame's sound.
    void Play(int frames, bool realTime = false) {
        audio.RealTime(realTime);
        for (int i = 0; i < frames; ++i) {
            mixer.Update(FRAME);
            audio.Render(FRAME);
        }
    }
    // What the device wrote: float samples, as the device was opened with.
    std::vector<float> Written() const {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }
    static float Loudest(const std::vector<float>& samples) {
        float loudest = 0;
        for (float s : samples) loudest = std::max(loudest, std::fabs(s));
        return loudest;
    }

    kit::TempFolder temp{"hatchvale-audio"};
    std::string file = (temp / "device.raw").string();
    NullAudioMixer mixer;
    Scene scene;
    AudioClip tone = Tone();
    AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    SdlAudio audio;
    std::vector<std::string> logged;
    Log::Sink quiet;
};

TEST_F(SdlAudioFixture, AClipPlayedThroughASourceReachesTheDevice) {
    ASSERT_TRUE(audio.Open()) << (logged.empty() ? "" : logged.front());
    EXPECT_EQ(audio.Driver(), "disk");
    EXPECT_GT(audio.SampleRate(), 0);
    source.Clip(&tone);
    source.Play();
    Play(15);
    audio.Close();
    const std::vector<float> written = Written();
    // Everything rendered is in the file: the whole tone, and nothing louder than it was made.
    EXPECT_GE(written.size(), static_cast<std::size_t>(0.2f * 48000));
    EXPECT_GT(Loudest(written), 0.4f);
    EXPECT_LE(Loudest(written), 0.51f);
}

TEST_F(SdlAudioFixture, AMutedSourceWritesOnlySilence) {
    ASSERT_TRUE(audio.Open());
    source.Clip(&tone);
    source.Mute(true);
    source.Play();
    Play(15);
    audio.Close();
    const std::vector<float> written = Written();
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(Loudest(written), 0.0f);
}

// Frames that come faster than the device plays must not pile sound up in the queue.
TEST_F(SdlAudioFixture, RealTimeKeepsTheQueueBoundedHoweverFastFramesCome) {
    ASSERT_TRUE(audio.Open());
    source.Clip(&tone);
    source.Loop(true);
    source.Play();
    Play(120, true);  // two seconds of frames, in no time at all
    EXPECT_GT(audio.QueuedSeconds(), 0.0f);
    EXPECT_LE(audio.QueuedSeconds(), std::max(SdlAudio::AHEAD_SECONDS, 0.3f));
}

TEST_F(SdlAudioFixture, WithoutADeviceItSaysSoOnceAndPlaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio.Open());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("No sound"), std::string::npos) << logged.front();
    EXPECT_EQ(logged.front().find('\n'), std::string::npos);
    source.Clip(&tone);
    source.Play();
    Play(3);
    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(audio.QueuedSeconds(), 0.0f);
}

}  // namespace
