#pragma once
// Random picks, shuffles and end elements of fixed-size sequences (spans, built-in and std
// arrays). An empty sequence gives a value-initialised T rather than reading past its end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/Random.h"

namespace Hatchvale::ArrayExtensions {

// Fisher-Yates over a fresh source. The fresh source is seeded from a draw of the main one, so a
// seeded run shuffles the same way every time while no two shuffles share a sequence.
template <class T>
void Shuffle(std::span<T> array) {
    const std::size_t n = array.size();
    if (n < 2) return;
    engine::Random random(engine::Random::Main().NextU64());
    for (std::size_t i = 0; i < n; ++i) {
        auto j = i + static_cast<std::size_t>(random.Value() * static_cast<double>(n - i));
        using std::swap;
        swap(array[i], array[std::min(j, n - 1)]);
    }
}
template <class T, std::size_t N>
void Shuffle(T (&array)[N]) {
    Shuffle(std::span<T>(array));
}
template <class T, std::size_t N>
void Shuffle(std::array<T, N>& array) {
    Shuffle(std::span<T>(array));
}

template <class T>
T Random(std::span<const T> array) {
    if (array.empty()) return T{};
    const int index = engine::Random::Main().Range(0, static_cast<int>(array.size()));
    return array[static_cast<std::size_t>(index)];
}
template <class T, std::size_t N>
T Random(const T (&array)[N]) {
    return Random(std::span<const T>(array));
}
template <class T, std::size_t N>
T Random(const std::array<T, N>& array) {
    return Random(std::span<const T>(array));
}

template <class T>
T First(std::span<const T> array) {
    return array.empty() ? T{} : array.front();
}
template <class T, std::size_t N>
T First(const T (&array)[N]) {
    return array[0];
}
template <class T, std::size_t N>
T First(const std::array<T, N>& array) {
    return First(std::span<const T>(array));
}

template <class T>
T Last(std::span<const T> array) {
    return array.empty() ? T{} : array.back();
}
template <class T, std::size_t N>
T Last(const T (&array)[N]) {
    return array[N - 1];
}
template <class T, std::size_t N>
T Last(const std::array<T, N>& array) {
    return Last(std::span<const T>(array));
}

}  // namespace Hatchvale::ArrayExtensions
