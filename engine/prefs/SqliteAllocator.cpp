/*
 * Keeps freed SQLite blocks on one free list per power-of-two size class and hands them out again,
 * turning to the allocator that was there before only when a list is empty or a request is too
 * large. A 16-byte header in front of the payload records the class, so Free and Size need nothing
 * but the pointer. One mutex guards the lists, and pooled blocks stay on them rather than going
 * back.
 */
#include "engine/prefs/SqliteAllocator.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Blocks of 32 B to 1 MiB in powers of two; larger ones go straight to the backing allocator.
constexpr int CLASSES = 16;
constexpr std::size_t SMALLEST = 32;
// The header keeps the block's usable size and class, and keeps the payload 16-byte aligned.
constexpr std::size_t HEADER = 16;
constexpr std::int32_t UNPOOLED = -1;

struct Header {
    std::int64_t capacity;
    std::int32_t sizeClass;
    std::int32_t pad;
};
static_assert(sizeof(Header) == HEADER);

struct FreeBlock {
    FreeBlock* next;
};

// SQLite calls these from the frame thread and the checkpoint thread.
std::mutex g_mutex;
FreeBlock* g_free[CLASSES] = {};
sqlite3_mem_methods g_backing{};

Header* HeaderOf(void* payload) { return reinterpret_cast<Header*>(static_cast<unsigned char*>(payload) - HEADER); }

// The total includes the header: a 100-byte request makes 116, which fits class 2 (128 bytes) and
// leaves 112 usable. Above 1 MiB in total the result is UNPOOLED.
int ClassFor(std::size_t total) {
    std::size_t size = SMALLEST;
    for (int c = 0; c < CLASSES; ++c, size <<= 1)
        if (total <= size) return c;
    return UNPOOLED;
}

void* Malloc(int bytes) {
    if (bytes <= 0) return nullptr;
    const std::size_t total = static_cast<std::size_t>(bytes) + HEADER;
    const int sizeClass = ClassFor(total);
    void* block = nullptr;
    std::size_t blockSize = total;
    if (sizeClass != UNPOOLED) {
        blockSize = SMALLEST << sizeClass;
        std::lock_guard<std::mutex> lock(g_mutex);
        if (FreeBlock* recycled = g_free[sizeClass]) {
            g_free[sizeClass] = recycled->next;
            block = recycled;
        }
    }
    // Asks for the full class size, not just the bytes wanted, so the block can later serve any
    // request of its class. The lock is already released here.
    if (!block) block = g_backing.xMalloc(static_cast<int>(blockSize));
    if (!block) return nullptr;
    auto* header = static_cast<Header*>(block);
    header->capacity = static_cast<std::int64_t>(blockSize - HEADER);
    header->sizeClass = sizeClass;
    header->pad = 0;
    return static_cast<unsigned char*>(block) + HEADER;
}

void Free(void* payload) {
    if (!payload) return;
    Header* header = HeaderOf(payload);
    if (header->sizeClass == UNPOOLED) {
        g_backing.xFree(header);
        return;
    }
    auto* block = reinterpret_cast<FreeBlock*>(header);
    std::lock_guard<std::mutex> lock(g_mutex);
    // The link overlays only the header's first field, capacity, so sizeClass is still readable on
    // the next line. Malloc writes the whole header again on reuse.
    block->next = g_free[header->sizeClass];
    g_free[header->sizeClass] = block;
}

int Size(void* payload) { return payload ? static_cast<int>(HeaderOf(payload)->capacity) : 0; }

void* Realloc(void* payload, int bytes) {
    if (!payload) return Malloc(bytes);
    if (bytes <= 0) {
        Free(payload);
        return nullptr;
    }
    const int capacity = Size(payload);
    if (bytes <= capacity) return payload;
    void* grown = Malloc(bytes);
    // The old block stays valid when growing fails, as realloc callers expect.
    if (!grown) return nullptr;
    std::memcpy(grown, payload, static_cast<std::size_t>(capacity));
    Free(payload);
    return grown;
}

int Roundup(int bytes) {
    if (bytes <= 0) return 0;
    const int sizeClass = ClassFor(static_cast<std::size_t>(bytes) + HEADER);
    if (sizeClass == UNPOOLED) return (bytes + 7) & ~7;
    return static_cast<int>((SMALLEST << sizeClass) - HEADER);
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

void InstallSqliteRecyclingAllocator() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The old methods must be read before ours go in: a second run would save Malloc as its
        // own backing and recurse without end.
        if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_backing) != SQLITE_OK || !g_backing.xMalloc) return;
        sqlite3_mem_methods recycling{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
        // Refused once SQLite has started; it then keeps its own allocator, which is only slower.
        sqlite3_config(SQLITE_CONFIG_MALLOC, &recycling);
    });
}

}  // namespace engine
