#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

// A clip made later is as long as it was said to be from the start, and is made once, by the
// first to ask, however many ask at once.
TEST(AudioClipMadeLater, IsMadeOnceWhenFirstAskedAndKeepsItsLength) {
    std::atomic<int> makes{0};
    const AudioClip clip("Tone", 100, 50, [&] {
        ++makes;
        return std::vector<float>(100, 0.5f);
    });
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    EXPECT_FALSE(clip.Made());
    EXPECT_EQ(makes.load(), 0);
    std::vector<const std::vector<float>*> seen(4);
    {
        std::vector<std::jthread> askers;
        for (auto& s : seen) askers.emplace_back([&clip, &s] { s = &clip.Samples(); });
    }
    EXPECT_EQ(makes.load(), 1);
    EXPECT_TRUE(clip.Made());
    for (const auto* s : seen) {
        ASSERT_EQ(s, &clip.Samples());
        EXPECT_EQ(s->size(), 100u);
        EXPECT_EQ(s->back(), 0.5f);
    }
}

// A maker that gives more or fewer samples than promised cannot change the clip's length.
TEST(AudioClipMadeLater, TheCountPromisedIsTheCountHeard) {
    const struct {
        std::size_t made;
        float last;
    } cases[] = {{0, 0.0f}, {10, 0.0f}, {20, 1.0f}, {35, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        const AudioClip clip("Odd", 20, 10, [&] { return std::vector<float>(c.made, 1.0f); });
        clip.Prepare();
        ASSERT_EQ(clip.Samples().size(), 20u);
        EXPECT_EQ(clip.Samples().back(), c.last);
        EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    }
    EXPECT_TRUE(AudioClip("Plain", {0.1f}, 10).Made());
}

}  // namespace
