#pragma once
// Which folder of assets/ holds which kind of data asset.
namespace engine {
class AssetLibrary;
}

namespace Hatchvale::Content {

void RegisterAssetKinds(engine::AssetLibrary& library);

}  // namespace Hatchvale::Content
