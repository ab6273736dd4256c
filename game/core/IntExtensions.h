#pragma once
#include <vector>

namespace Hatchvale::IntExtensions {

// `count` parts that add up to `number`, the first (number mod count) of them one larger:
// 10 in 3 is [4, 3, 3]. A count of 0 or less gives no parts; a negative number is split into
// count equal parts of number / count, the remainder dropped.
std::vector<int> Split(int number, int count);

// True exactly for 1.
constexpr bool ToBoolean(int value) { return value == 1; }

}  // namespace Hatchvale::IntExtensions
