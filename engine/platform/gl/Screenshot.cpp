/*
 * Checks the pixel buffer against the picture size, creates the target folder, encodes into a
 * neighbouring partial file and renames it into place once complete.
 */
#include "engine/platform/gl/Screenshot.h"

#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    std::error_code ec;
    // A failure here is not reported by itself; it surfaces when the write below cannot open its
    // file.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path partial = file;
    partial += ".partial";
    if (!stbi_write_png(partial.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = "cannot write " + partial.string();
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + " to " + file.string() + ": " + ec.message();
        // The message is built before this call because remove overwrites ec.
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine
