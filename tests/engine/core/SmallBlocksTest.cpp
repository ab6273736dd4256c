#include "engine/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace engine;

// Blocks of every size the lists keep, and past them, are aligned, apart, and keep what is
// written into them while others are taken and given back around them.
TEST(SmallBlocks, BlocksAreAlignedApartAndKeepTheirContents) {
    struct Held {
        unsigned char* block;
        std::size_t size;
    };
    std::vector<Held> held;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= small_blocks::LARGEST + 64; size += 7) {
            auto* block = static_cast<unsigned char*>(small_blocks::Take(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % small_blocks::GRAIN, 0u) << size;
            std::memset(block, static_cast<int>(size & 0xff), size);
            held.push_back({block, size});
        }
        // Give back every other block, so the next round reuses them among live ones.
        std::vector<Held> kept;
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (i % 2 == 0)
                small_blocks::Give(held[i].block, held[i].size);
            else
                kept.push_back(held[i]);
        }
        held.swap(kept);
    }
    for (const Held& h : held)
        for (std::size_t i = 0; i < h.size; ++i)
            ASSERT_EQ(h.block[i], static_cast<unsigned char>(h.size & 0xff)) << h.size;
    for (const Held& h : held) small_blocks::Give(h.block, h.size);
}

// Each thread keeps lists of its own; a block may still be given back on another thread than took
// it, and a thread's blocks outlive it.
TEST(SmallBlocks, ABlockTakenOnOneThreadIsGivenBackOnAnother) {
    std::vector<unsigned char*> taken;
    std::thread([&] {
        for (int i = 0; i < 100; ++i) {
            auto* block = static_cast<unsigned char*>(small_blocks::Take(48));
            std::memset(block, i, 48);
            taken.push_back(block);
        }
    }).join();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(taken[static_cast<std::size_t>(i)][47], i);
    for (unsigned char* block : taken) small_blocks::Give(block, 48);
    void* again = small_blocks::Take(48);
    std::memset(again, 1, 48);
    small_blocks::Give(again, 48);
}

}  // namespace
