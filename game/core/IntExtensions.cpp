/*
 * Does the division once, at construction, so reading a part later takes only a comparison and an
 * addition.
 */
#include "game/core/IntExtensions.h"

namespace Hatchvale::IntExtensions {

Parts::Parts(int number, int count) {
    if (count <= 0) return;
    _count = count;
    _quotient = number / count;
    const int remainder = number % count;
    // The remainder takes the sign of number: -10 % 3 is -1, which leaves no larger parts.
    _larger = remainder > 0 ? remainder : 0;
}

Parts Split(int number, int count) { return Parts(number, count); }

}  // namespace Hatchvale::IntExtensions
