#include "engine/platform/gl/Screenshot.h"

#include <string_view>
#include <system_error>

#include "engine/files/OutputFile.h"
#include "engine/files/PathProblem.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    // The rename below would put the picture in place of a device node or a FIFO.
    if (std::string what = NotAFile(file); !what.empty()) {
        error = "cannot write " + file.string() + ": it is " + what + ", not a file";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path partial = file;
    partial += ".partial";
    OutputFile out;
    if (!out.Open(partial, error)) {
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    // Through the checked writer: the encoder itself reports no failed write, and a full disk
    // would leave a cut picture behind a success.
    const int encoded = stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<OutputFile*>(context)->Write(std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)));
        },
        &out, width, height, 4, rgba.data(), width * 4);
    std::string closing;
    const bool closed = out.Close(closing);
    if (!encoded || !closed) {
        error = "cannot write " + file.string() + ": " + (closed ? std::string("the picture could not be encoded") : closing);
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        error = "cannot rename " + partial.string() + " to " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace engine
