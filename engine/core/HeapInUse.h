#pragma once

#include <cstddef>
#include <optional>

namespace engine {

// The bytes the program's live allocations hold right now. A long run watches this rather than
// its resident size, which also counts what the allocator keeps for reuse and, under
// AddressSanitizer, the freed blocks it holds back to catch a use after free (up to 256 MB that
// fill over the first minutes and look like growth). Empty where the allocator cannot tell.
std::optional<std::size_t> HeapInUse();

}  // namespace engine
