#include "engine/assets/AssetError.h"

namespace engine {

namespace {
// Keeps the promise of one line even when a file name or a parser message carries a line break.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}
}  // namespace

AssetError::AssetError(const std::string& message) : std::runtime_error(OneLine(message)) {}

AssetError AssetError::At(std::string_view file, std::string_view field, std::string_view what) {
    std::string message(file);
    message += ": ";
    if (!field.empty()) {
        message += "field \"";
        message += field;
        message += "\": ";
    }
    message += what;
    return AssetError(message);
}

}  // namespace engine
