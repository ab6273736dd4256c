#pragma once
// Memory for the scene's objects and components. A large map makes and frees them by the hundred
// thousand, a level at a time; the general heap spends more on that (merging each freed block
// with its neighbours) than the map spends building itself. Here each size, in steps of 16 bytes
// up to LARGEST, keeps a list of free blocks carved from large slabs: taking and giving back are a
// few instructions, and the slabs stay to be used again by the next level.
//
// Each thread has lists of its own, so nothing is locked.
// Under the sanitizers every block comes from the general heap, so a use after free is still caught.
#include <cstddef>
#include <vector>

namespace engine::small_blocks {

inline constexpr std::size_t GRAIN = 16;  // every block is aligned to this
inline constexpr std::size_t LARGEST = 1024;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

// For the short lists every object keeps (its components, its children).
template <class T>
struct Allocator {
    static_assert(alignof(T) <= GRAIN);
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};
template <class T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace engine::small_blocks

// Class-wide operator new and delete through the blocks, for a class with a virtual destructor or
// none derived from it (the sized delete must see the size that was taken).
#define HATCHVALE_SMALL_BLOCKS                                                                 \
    static void* operator new(std::size_t size) { return ::engine::small_blocks::Take(size); } \
    static void operator delete(void* block, std::size_t size) noexcept { ::engine::small_blocks::Give(block, size); }
