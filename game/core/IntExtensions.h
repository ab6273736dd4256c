#pragma once
#include <cstddef>
#include <iterator>

namespace Hatchvale::IntExtensions {

// `count` parts that add up to `number`, the first (number mod count) of them one larger:
// 10 in 3 is [4, 3, 3]. A count of 0 or less gives no parts; a negative number is split into
// count equal parts of number / count, the remainder dropped. A part is worked out when it is
// read, never stored, so a split into two billion parts costs three ints.
class Parts {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = int;

        Iterator(const Parts& parts, int index) : _parts(&parts), _index(index) {}
        int operator*() const { return (*_parts)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const Parts* _parts;
        int _index;
    };

    Parts() = default;
    Parts(int number, int count);

    int Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    // The part at `index`, from 0 to Count() - 1.
    int operator[](int index) const { return index < _larger ? _quotient + 1 : _quotient; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _count}; }

private:
    int _count = 0;
    int _quotient = 0;
    int _larger = 0;  // how many of the first parts are one larger
};

Parts Split(int number, int count);

// True exactly for 1.
constexpr bool ToBoolean(int value) { return value == 1; }

}  // namespace Hatchvale::IntExtensions
