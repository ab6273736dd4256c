#pragma once
// Labels write numbers every frame; appending to a string that keeps its storage allocates
// nothing once the longest text has been seen.
#include <charconv>
#include <string>

namespace Hatchvale::NumberText {

// Plain decimal, no separators.
inline void Append(std::string& text, int number) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof(digits), number);
    text.append(digits, result.ptr);
}

}  // namespace Hatchvale::NumberText
