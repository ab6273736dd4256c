#pragma once
// Pictures of frames as PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels (top row first) as a PNG, to a temporary name first so a reader never sees a
// half-written picture. Returns false with `error` saying why.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

// The game's icon, cut from a frame it drew: the square around the middle of the picture (where
// the camera holds the character), 520/1800 of its shorter side, scaled down to
// `size` pixels by averaging. The window's icon and the page's icons are both this picture.
std::vector<std::uint8_t> IconFromFrame(int width, int height, const std::vector<std::uint8_t>& rgba, int size);

}  // namespace engine
