#pragma once
// Thrown when authored data cannot be loaded. what() is one line that names the file, the field
// (a dotted path with indices, "Groups[2].Key") and what is wrong, so it can go straight to the user.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message);

    // "<file>: field "<field>": <what>", or "<file>: <what>" when the fault is not in one field.
    static AssetError At(std::string_view file, std::string_view field, std::string_view what);
};

}  // namespace engine
