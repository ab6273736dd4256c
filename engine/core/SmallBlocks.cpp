#include "engine/core/SmallBlocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HATCHVALE_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define HATCHVALE_PLAIN_HEAP 1
#endif
#endif

namespace engine::small_blocks {

#ifdef HATCHVALE_PLAIN_HEAP

void* Take(std::size_t size) { return ::operator new(size); }
void Give(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {

constexpr std::size_t CLASSES = LARGEST / GRAIN;
constexpr std::size_t SLAB = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* fresh = nullptr;  // the untouched rest of this size's newest slab
    char* end = nullptr;
};

// Each thread keeps its own lists, so none is ever locked: a block given back on another thread
// than took it joins that thread's list, and slabs are never freed, so it stays good memory. Plain
// data with no destructor, so a block given back while the program exits still finds its list.
thread_local SizeClass t_classes[CLASSES];
SizeClass* Classes() { return t_classes; }

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / GRAIN; }

}  // namespace

void* Take(std::size_t size) {
    // Aligned to the grain everywhere: the browser's default for new is only 8 bytes.
    if (size > LARGEST) return ::operator new (size, std::align_val_t{GRAIN});
    SizeClass& c = Classes()[ClassOf(size)];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    const std::size_t step = (ClassOf(size) + 1) * GRAIN;
    if (c.fresh == nullptr || c.end - c.fresh < static_cast<std::ptrdiff_t>(step)) {
        // Slabs are handed out a block at a time, so only what is used is ever touched.
        // Through operator new, so running out of memory goes where every other allocation's does.
        c.fresh = static_cast<char*>(::operator new (SLAB, std::align_val_t{GRAIN}));
        c.end = c.fresh + SLAB;
    }
    void* block = c.fresh;
    c.fresh += step;
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > LARGEST) {
        ::operator delete (block, std::align_val_t{GRAIN});  // the sized form is not in every library
        return;
    }
    SizeClass& c = Classes()[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = c.free;
    c.free = freed;
}

#endif

}  // namespace engine::small_blocks
