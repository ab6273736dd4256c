/*
 * Keeps one process-wide folder path in a function-local static, created on first use; AssetsRoot
 * returns a reference to it, not a copy.
 */
#include "engine/assets/AssetsRoot.h"

#include <utility>

namespace engine {

namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

const std::filesystem::path& AssetsRoot() { return Root(); }
void SetAssetsRoot(std::filesystem::path root) { Root() = std::move(root); }

}  // namespace engine
