#pragma once
// Pictures of frames as PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels (top row first) as a PNG, to a temporary name first so a reader never sees a
// half-written picture. Returns false with `error` saying why.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace engine
