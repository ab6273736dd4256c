#pragma once
// The folder the game reads its data assets from. The app sets it from `--assets DIR` or from the
// default it was built with; until then it is "assets", relative to the working directory.
#include <filesystem>

namespace engine {

const std::filesystem::path& AssetsRoot();
void SetAssetsRoot(std::filesystem::path root);

}  // namespace engine
