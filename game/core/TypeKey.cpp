/*
 * Remembers the first key agreed for each class, so the id passed by a later call is ignored.
 */
#include "game/core/TypeKey.h"

#include <unordered_map>

namespace Hatchvale {

int TypeKeyOf(std::type_index type, int id) {
    static std::unordered_map<std::type_index, int> keys;
    auto found = keys.find(type);
    if (found != keys.end()) return found->second;
    // Zero counts as a known id; only a negative one draws a fresh key.
    return keys.emplace(type, id >= 0 ? id : engine::component_type::Next()).first->second;
}

}  // namespace Hatchvale
