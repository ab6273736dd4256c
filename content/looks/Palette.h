#pragma once
// The environment's colours. Every theme texture is the same grid of flat colour cells, each cell
// with one fixed meaning, so an environment mesh is modelled once (white vertex colours, each face's
// uv at the centre of the cell it wants) and every theme recolours it by swapping the texture.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/LookLibrary.h"

namespace Hatchvale::Content {

enum class PaletteCell {
    GrassTop,   // the walkable top of a land
    GrassEdge,  // the rim around a land's top, so the grid reads
    Soil,       // the sides of a land
    Path,       // light ground: pale wood, plaster, paper
    Stone,      // walls and cliffs
    StoneTop,   // the caps of walls and cliffs, light masonry
    Trunk,      // bark and dark wood
    Leaves,
    LeavesDark,
    Rock,
    RockDark,
    Crystal,
    Gold,
    Accent,  // the theme's own note: roofs, water, lava, glow
    Gem,
    White,  // white in every theme: where self-coloured meshes read the texture
};

inline constexpr int PALETTE_COLUMNS = 4;
inline constexpr int PALETTE_ROWS = 4;
inline constexpr int PALETTE_CELL_PIXELS = 8;
inline constexpr int PALETTE_CELLS = PALETTE_COLUMNS * PALETTE_ROWS;

// The texture coordinate at the centre of a cell: far from its neighbours, so filtering never
// blends two cells.
engine::Vec2 CellUv(PaletteCell cell);

struct ThemePalette {
    std::string texture;  // the name a theme asset gives as its "Texture"
    std::array<engine::Rgba, PALETTE_CELLS> colors;
};

// One palette per shipped theme.
const std::array<ThemePalette, 5>& ThemePalettes();

engine::TextureData MakePaletteTexture(const ThemePalette& palette);

}  // namespace Hatchvale::Content
