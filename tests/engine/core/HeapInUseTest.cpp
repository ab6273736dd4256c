#include "engine/core/HeapInUse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

char* volatile escaped = nullptr;

// A live block is counted while it lives and not once it is freed, whether the allocator gives it
// from an arena or maps it on its own.
TEST(HeapInUse, CountsALiveBlockAndForgetsItWhenFreed) {
    for (const std::size_t size : {std::size_t{4096}, std::size_t{8} << 20}) {
        const auto before = engine::HeapInUse();
        if (!before) GTEST_SKIP() << "this allocator does not tell";
        auto block = std::make_unique<char[]>(size);
        block[size - 1] = 1;
        // Seen from outside, so the compiler cannot drop the allocation as unused (clang does).
        escaped = block.get();
        const auto during = engine::HeapInUse();
        ASSERT_TRUE(during);
        EXPECT_GE(*during, *before + size) << size;
        block.reset();
        EXPECT_LT(*engine::HeapInUse(), *during) << size;
    }
}

}  // namespace
