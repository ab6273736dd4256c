#pragma once
// What only a whole layout shows, worked out from its grid without building the map: one
// starting land, no land cut off from the others, prices the map can meet, and a portal that some
// order of purchases reaches. Play and the content check both run it before a map is built.
#include <string>

namespace engine {
class AssetLibrary;
}

namespace Hatchvale::Content {

class MapLayout;

// Throws engine::AssetError naming `file`, the field and what is wrong. `assets` says which
// dragon kinds the layout's eggs hatch into, for the prices in dragons.
void CheckLayoutCanBePlayed(const MapLayout& layout, const std::string& file, const engine::AssetLibrary& assets);

}  // namespace Hatchvale::Content
