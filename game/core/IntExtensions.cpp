#include "game/core/IntExtensions.h"

#include <cstddef>

namespace Hatchvale::IntExtensions {

std::vector<int> Split(int number, int count) {
    if (count <= 0) return {};
    std::vector<int> parts(static_cast<std::size_t>(count));
    const int quotient = number / count;
    int remainder = number % count;
    for (int& part : parts) {
        if (remainder > 0) {
            part = quotient + 1;
            --remainder;
        } else {
            part = quotient;
        }
    }
    return parts;
}

}  // namespace Hatchvale::IntExtensions
