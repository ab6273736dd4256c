#pragma once
// Random picks, shuffles and end elements of vectors. An empty list gives a value-initialised T
// rather than reading past its end.
#include <span>
#include <vector>

#include "game/core/ArrayExtensions.h"

namespace Hatchvale::ListExtensions {

template <class T>
T Random(const std::vector<T>& list) {
    return ArrayExtensions::Random(std::span<const T>(list));
}

// Same algorithm and seeding as ArrayExtensions::Shuffle.
template <class T>
void Shuffle(std::vector<T>& list) {
    ArrayExtensions::Shuffle(std::span<T>(list));
}

template <class T>
T First(const std::vector<T>& list) {
    return ArrayExtensions::First(std::span<const T>(list));
}

template <class T>
T Last(const std::vector<T>& list) {
    return ArrayExtensions::Last(std::span<const T>(list));
}

}  // namespace Hatchvale::ListExtensions
