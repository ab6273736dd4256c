#pragma once
// Internal to the loader: what the readers of one file share. References are only recorded while
// a file is read, and bound once every folder has loaded, so an asset may name one that comes later.
#include <string>
#include <vector>

namespace engine {

class DataAsset;

namespace detail {

struct PendingReference {
    void* slot = nullptr;  // the `const U*` field to fill
    bool (*bind)(void* slot, const DataAsset* candidate) = nullptr;
    const std::string* kindName = nullptr;
    std::string name;
    std::string file;
    std::string field;
};

struct ReadContext {
    std::string file;  // as shown in messages
    std::string path;  // dotted path of the field being read
    std::vector<PendingReference>* references = nullptr;
};

}  // namespace detail
}  // namespace engine
