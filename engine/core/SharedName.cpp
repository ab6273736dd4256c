#include "engine/core/SharedName.h"

#include <mutex>
#include <unordered_set>

#include "engine/core/StringMap.h"

namespace engine {

const std::string& SharedName(std::string_view text) {
    // Nodes never move, so the references handed out survive the set's growth. Never destroyed,
    // so an object freed while the program exits still finds its name.
    static auto* names = new std::unordered_set<std::string, StringHash, std::equal_to<>>();
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto found = names->find(text);
    if (found == names->end()) found = names->emplace(text).first;
    return *found;
}

}  // namespace engine
