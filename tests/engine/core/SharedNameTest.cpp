#include "engine/core/SharedName.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::SharedName;

// Equal texts share one copy, different ones do not, and a copy handed out stays where it is
// (and keeps its text) however many names come after it, from however many threads.
TEST(SharedName, EqualTextsShareOneCopyThatNeverMoves) {
    const std::string& first = SharedName("SharedNameTest.First");
    const std::string* before = &first;
    EXPECT_EQ(&SharedName(std::string("SharedNameTest.") + "First"), before);
    EXPECT_NE(&SharedName("SharedNameTest.Other"), before);
    EXPECT_EQ(SharedName({}), "");

    std::vector<std::jthread> namers;
    for (int t = 0; t < 4; ++t)
        namers.emplace_back([t] {
            for (int i = 0; i < 5000; ++i) SharedName("SharedNameTest." + std::to_string(t * 5000 + i));
        });
    namers.clear();  // joins them

    EXPECT_EQ(&SharedName("SharedNameTest.First"), before);
    EXPECT_EQ(*before, "SharedNameTest.First");
    EXPECT_EQ(SharedName("SharedNameTest.19999"), "SharedNameTest.19999");
}

}  // namespace
