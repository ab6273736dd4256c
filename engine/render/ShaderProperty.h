#pragma once
// Shader property names interned to small stable ids, so that per-frame property writes compare
// ints instead of strings and never allocate.
#include <string>
#include <string_view>

namespace engine {

class ShaderProperty {
public:
    ShaderProperty() = delete;

    // The id of a property name; the same name always gives the same id, and no id is 0.
    static int ToId(std::string_view name);
    // The name an id was made from; empty for an id never handed out.
    static const std::string& Name(int id);
};

}  // namespace engine
