/*
 * Writes RGBA pixels out as a PNG and cuts a small square icon from the middle of such a picture.
 * Both functions take tightly packed rows of four bytes per pixel and refuse a buffer whose size
 * does not match its dimensions. The writer encodes into a sibling partial file and renames it
 * over the target only after a clean close, so a failed write leaves an earlier picture as it was.
 * The two share no state and can be called in either order.
 */
#include "engine/platform/gl/Screenshot.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "engine/files/OutputFile.h"
#include "engine/files/PathProblem.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Each factor is widened before multiplying, so a large picture cannot overflow int and pass
    // the size check by accident.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    // The rename below would put the picture in place of a device node or a FIFO.
    if (std::string what = NotAFile(file); !what.empty()) {
        error = "cannot write " + file.string() + ": it is " + what + ", not a file";
        return false;
    }
    std::error_code ec;
    // The result is not checked here: if the directory is still missing, opening the partial file
    // fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Kept in the target's own directory, since a rename cannot cross file systems.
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
            static_cast<OutputFile*>(context)->Write(
                std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)));
        },
        &out, width, height, 4, rgba.data(), width * 4);
    std::string closing;
    // Closed even when encoding failed, so the file is no longer open when it is renamed or
    // removed.
    const bool closed = out.Close(closing);
    if (!encoded || !closed) {
        error = "cannot write " + file.string() + ": " +
                (closed ? std::string("the picture could not be encoded") : closing);
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The message is built before the cleanup, which overwrites ec.
        error = "cannot rename " + partial.string() + " to " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> IconFromFrame(int width, int height, const std::vector<std::uint8_t>& rgba, int size) {
    std::vector<std::uint8_t> icon;
    if (width <= 0 || height <= 0 || size <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return icon;
    // The share of the picture scripts/finish-web.sh cuts for the page's icons.
    const int side = std::max(1, std::min(width, height) * 520 / 1800);
    // Centres the square: a 1920x1080 frame gives side 312, left 804 and top 384.
    const int left = (width - side) / 2, top = (height - side) / 2;
    icon.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The source pixels this one covers, at least one.
            const int x0 = left + x * side / size, x1 = std::max(x0 + 1, left + (x + 1) * side / size);
            // Integer bounds leave no gaps between neighbours: with side 312 and size 32, the
            // first pixel covers offsets 0 to 8 and the second 9 to 18. When size exceeds side,
            // source pixels repeat.
            const int y0 = top + y * side / size, y1 = std::max(y0 + 1, top + (y + 1) * side / size);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(sx)) *
                                           4 +
                                       static_cast<std::size_t>(c)];
            // At least 1, as both spans are, so the division below is defined.
            const auto count = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 3; ++c)
                icon[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 +
                     static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / count);
            // The icon is opaque whatever alpha the frame held.
            icon[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4 + 3] =
                255;
        }
    return icon;
}

}  // namespace engine
