/*
 * Interns names in both directions through one table built on first use: a map leads from name to
 * id, and a deque indexed by id leads back.
 */
#include "engine/render/ShaderProperty.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/core/StringMap.h"

namespace engine {

namespace {

struct Names {
    StringMap<int> ids;
    std::deque<std::string> names{std::string()};  // by id; id 0 names nothing
};

Names& Table() {
    static Names names;
    return names;
}

}  // namespace

int ShaderProperty::ToId(std::string_view name) {
    Names& table = Table();
    if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
    const int id = static_cast<int>(table.names.size());
    // A deque that grows at its end leaves its elements in place, so references returned by Name
    // stay valid.
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), id);
    return id;
}

const std::string& ShaderProperty::Name(int id) {
    Names& table = Table();
    // Zero, negative and too large ids all give entry 0, the empty string.
    if (id <= 0 || static_cast<std::size_t>(id) >= table.names.size()) return table.names.front();
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
