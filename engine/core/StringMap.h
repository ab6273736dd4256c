#pragma once
// A map keyed by std::string that a std::string_view or a C string finds without building a
// string first: the look-ups on hot paths (names of assets, looks, shader properties, saved
// keys) cost no allocation.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace engine
