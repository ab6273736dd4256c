#include "engine/core/HeapInUse.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HV_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HV_HEAP_FROM_SANITIZER 1
#endif

#if defined(HV_HEAP_FROM_SANITIZER)
// The sanitizer runtime's own count; declared here because GCC does not always ship the header
// that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

std::optional<std::size_t> HeapInUse() {
#if defined(HV_HEAP_FROM_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    // Small blocks come from the arenas, large ones are mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}

}  // namespace engine
