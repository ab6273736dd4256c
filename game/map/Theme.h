#pragma once
// The look of a level: the texture laid over the environment material of every themable part of
// its map. Textures are generated at start-up and named, so a theme names its texture.
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Hatchvale {

class Theme : public engine::DataAsset {
public:
    std::string Texture;
    // The small things the map scatters over its lands in this theme, by mesh name, and the
    // mesh of the sea round the map; a theme may have neither.
    std::vector<std::string> Decorations;
    std::string Sea;

    template <class V>
    void Fields(V& v) {
        v("Texture", Texture);
        v.Optional("Decorations", Decorations);
        v.Optional("Sea", Sea);
    }
};

}  // namespace Hatchvale
