/*
 * Checks the two things that decide how loud a source is: its own volume, capped at the authored
 * level, and the global mute. Each test plays a copy from the shared fixture and reads the source,
 * and the last also reads the mixer's voice. Muting leaves the source's volume alone, which lets a
 * fade go on unheard.
 */
#include <gtest/gtest.h>

#include "game/audio/Volume.h"
#include "tests/game/audio/AudioScene.h"

using namespace Hatchvale;
using namespace AudioTests;

namespace {

class AudioVolumeTest : public AudioScene {};

TEST_F(AudioVolumeTest, SetNeverGoesAboveTheAuthoredVolume) {
    Audio& sound = PlayCopy(SoundTemplate(PlayKind::Instant, StopKind::Instant));
    auto& volume = Part<AudioVolume>(sound);
    EXPECT_FLOAT_EQ(volume.Max(), AUTHORED_VOLUME);
    // The first entry spells out std::pair to fix the list's type, so the others can be plain
    // braces.
    for (auto [asked, set] : {std::pair{2.0f, AUTHORED_VOLUME}, {0.5f, 0.5f}, {-1.0f, 0.0f}}) {
        volume.Set(asked);
        EXPECT_FLOAT_EQ(SourceOf(sound).Volume(), set) << asked;
    }
}

TEST_F(AudioVolumeTest, SourcesFollowTheGlobalMuteWhileEnabled) {
    engine::Template& sounds = SoundTemplate(PlayKind::Instant, StopKind::Instant);
    Volume::Muted(true);
    Audio& early = PlayCopy(sounds);
    EXPECT_TRUE(SourceOf(early).Mute()) << "created while muted";

    Audio& asleep = PlayCopy(sounds);
    asleep.Object().SetActive(false);
    Volume::Muted(false);
    EXPECT_FALSE(SourceOf(early).Mute());
    EXPECT_TRUE(SourceOf(asleep).Mute()) << "a disabled source does not listen";

    // Both changes happen while the copy is disabled, so its mute is stale until it is enabled.
    Volume::Muted(true);
    Volume::Muted(false);
    asleep.Object().SetActive(true);
    EXPECT_FALSE(SourceOf(asleep).Mute()) << "enabling picks up the current setting";
}

TEST_F(AudioVolumeTest, MutingReachesASoundMidFadeAndTheFadeGoesOn) {
    Audio& sound = PlayCopy(SoundTemplate(PlayKind::FadeIn, StopKind::Instant));
    engine::AudioSource& source = SourceOf(sound);
    // Ten of the fade's 30 frames, so the volume is still rising when the mute comes and ten
    // frames later.
    Frames(10);
    const float before = source.Volume();
    Volume::Muted(true);
    EXPECT_TRUE(source.Mute());
    Frames(10);
    EXPECT_GT(source.Volume(), before);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(mixer.VoiceCount(), 1u);
    EXPECT_EQ(mixer.Voice(0).volume, 0.0f) << "heard at nothing";
}

}  // namespace
