#pragma once
// The look of a level: the texture laid over the environment material of every themable part of
// its map. Textures are generated at start-up and named, so a theme names its texture.
#include <string>

#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class Theme : public engine::DataAsset {
public:
    std::string Texture;

    template <class V>
    void Fields(V& v) {
        v("Texture", Texture);
    }
};

}  // namespace Hatchvale
