#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/sounds/Clips.h"
#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRender.h"
#include "engine/audio/NullAudioMixer.h"
#include "game/audio/Volume.h"
#include "tests/content/MainSceneGame.h"

namespace {

using namespace Hatchvale;

float Peak(const std::vector<float>& samples, std::size_t first = 0, std::size_t count = SIZE_MAX) {
    float peak = 0;
    const std::size_t last = std::min(samples.size(), count == SIZE_MAX ? samples.size() : first + count);
    for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Every generated sound is heard, stays in range and neither starts nor stops with a click.
TEST(ShippedSounds, EveryClipIsCleanAndTheMusicLoopsWithoutASeam) {
    Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    for (const char* name : {"Unlock", "Report", "Collect", "Pickup", "Hit", "Pop", "Portal", "Music"}) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = content.Clip(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float>& samples = clip->Samples();
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        // The music's end runs into its start; it fades in when it begins.
        if (std::string(name) != "Music") {
            EXPECT_LT(Peak(samples, 0, 5), 0.05f);
            EXPECT_LT(Peak(samples, samples.size() - 20), 0.02f);
        }
    }
    const engine::AudioClip& music = *content.Clip("Music");
    EXPECT_GE(music.Length(), 8.0f);
    EXPECT_LE(music.Length(), 16.0f);
    // Across the seam the wave moves no more than it does from one sample to the next elsewhere.
    const std::vector<float>& samples = music.Samples();
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::fabs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::fabs(samples.front() - samples.back()), steepest);
}

// A sound is measured at start and made when first heard: the two must agree on its length.
TEST(ShippedSounds, EachSoundMeasuresAsLongAsItIsMade) {
    const struct {
        const char* name;
        void (*make)(Content::Track&);
    } sounds[] = {{"Unlock", Content::MakeUnlock},   {"Report", Content::MakeReport}, {"Fanfare", Content::MakeFanfare},
                  {"Collect", Content::MakeCollect}, {"Pickup", Content::MakePickup}, {"Hit", Content::MakeHit},
                  {"Pop", Content::MakePop},         {"Portal", Content::MakePortal}, {"Music", Content::MakeMusic},
                  {"Hatch", Content::MakeHatch},     {"Evolve", Content::MakeEvolve}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        Content::Track measured = Content::Track::Measuring();
        sound.make(measured);
        Content::Track made;
        sound.make(made);
        EXPECT_GT(measured.Size(), 0u);
        EXPECT_EQ(measured.Size(), made.Samples().size());
    }
}

struct ShippedSound : Testing::MainSceneGame {
    void SetUp() override {
        engine::AudioMixer::SetMain(&mixer);
        MainSceneGame::SetUp();
    }
    void TearDown() override { MainSceneGame::TearDown(); }
    const engine::AudioVoiceState* Playing(const char* clip) {
        for (std::size_t v = 0; v < mixer.VoiceCount(); ++v) {
            voice = mixer.Voice(v);
            if (voice.clip && voice.clip->Name() == clip) return &voice;
        }
        return nullptr;
    }
    // The heard volume of the voice of `clip`; -1 when none plays.
    float VolumeOf(const char* clip) {
        const engine::AudioVoiceState* found = Playing(clip);
        return found ? found->volume : -1.0f;
    }
    // A tenth of a second of what the device would play now.
    std::vector<float> Heard() {
        std::vector<float> out(4410);
        render.Render(mixer, out, FRAME);
        return out;
    }

    engine::NullAudioMixer mixer;
    engine::AudioVoiceState voice;
    engine::AudioRender render{44100, 1};
};

TEST_F(ShippedSound, TheMusicLoopsQuietlyFromTheStartAndFallsSilentWhenMuted) {
    const engine::AudioVoiceState* music = Playing("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    // Once faded in, and on past the end of the loop.
    for (float t = 0; t < content.Clip("Music")->Length() + 1; t += FRAME) Frame();
    ASSERT_NE(Playing("Music"), nullptr);
    const float volume = VolumeOf("Music");
    EXPECT_GT(volume, 0.0f);
    EXPECT_LT(volume, 0.5f);  // under the effects
    EXPECT_GT(Peak(Heard()), 0.01f);

    Volume::Muted(true);
    EXPECT_EQ(VolumeOf("Music"), 0.0f);
    Heard();  // the ramp down
    EXPECT_EQ(Peak(Heard()), 0.0f);
    Volume::Muted(false);
    EXPECT_FLOAT_EQ(VolumeOf("Music"), volume);
}

// A window makes the sounds on a second thread after its first frame; a run that ends first stops
// it between clips, and what it left is made when first heard.
TEST(ShippedSounds, PreparingStopsWhenAskedAndLeavesTheRestToBeMadeWhenHeard) {
    Content::ContentLibrary content;
    content.Load(HATCHVALE_SOURCE_DIR "/assets");
    const char* names[] = {"Unlock", "Report", "Collect", "Pickup", "Hit", "Pop", "Portal", "Music"};
    content.PrepareSounds([] { return true; });
    for (const char* name : names) EXPECT_FALSE(content.Clip(name)->Made()) << name;
    EXPECT_GT(content.Clip("Pop")->Samples().size(), 0u);
    content.PrepareSounds();
    for (const char* name : names) EXPECT_TRUE(content.Clip(name)->Made()) << name;
}

TEST_F(ShippedSound, ASwingThatLandsOnATreeSoundsTheHit) {
    ASSERT_NE(PlayerAtTheTree(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Playing("Hit") != nullptr; }, 5));
    EXPECT_GT(VolumeOf("Hit"), VolumeOf("Music"));
    // Timing a voice needs only the clip's length: its samples are made when it is heard.
    const engine::AudioClip& hit = *content.Clip("Hit");
    EXPECT_FALSE(hit.Made());
    EXPECT_GT(Peak(Heard()), 0.0f);
    EXPECT_TRUE(hit.Made());
}

}  // namespace
