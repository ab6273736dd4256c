#pragma once
// The object the binary-file target saves and loads: one of each kind of field a saved object
// is made of (a number, a string, a sequence, a table), each with a length the decoder reads.
#include <map>
#include <string>
#include <vector>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

namespace HatchvaleFuzz {

struct SavedRecord {
    int number = 0;
    std::string text;
    std::vector<float> values;
    std::map<std::string, int> table;
    template <class A>
    void serialize(A& archive) {
        archive(number, text, values, table);
    }
};

}  // namespace HatchvaleFuzz
