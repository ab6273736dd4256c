/*
 * Turns mangled type names into readable ones, keeping the mangled text if demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {

const std::string& TypeNameOf(const char* mangled) {
    // Keyed by the pointer, not the text. Returned references survive later insertions because the
    // map's elements do not move.
    static std::unordered_map<const char*, std::string> cache;
    auto it = cache.find(mangled);
    if (it != cache.end()) return it->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    return cache.emplace(mangled, std::move(name)).first->second;
}

}  // namespace engine
