#pragma once
// Which folder of assets/ holds which kind of data asset, and the rules over an asset that only
// hold once its references are bound.
#include <filesystem>

namespace engine {
class AssetLibrary;
}

namespace Hatchvale::Content {

void RegisterAssetKinds(engine::AssetLibrary& library);

// Throws engine::AssetError naming the file (under `root`) and the field of the first asset that
// breaks a rule: an evolution from a kind to itself, a theme whose texture the game does not make.
void CheckAssetKinds(const engine::AssetLibrary& library, const std::filesystem::path& root);

}  // namespace Hatchvale::Content
