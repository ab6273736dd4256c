/*
 * Turns per-theme lists of cell colours into palettes, paints a palette as an RGBA texture, and
 * gives meshes the coordinates at which to read it. CellUv and MakePaletteTexture share one
 * layout: a cell's enum value counts along a row of the grid first, then on to the next row. The
 * two must change together, or faces would read another cell's colour. Make builds each palette
 * when ThemePalettes is first called, and the colours stay floats until Byte rounds them for the
 * texture.
 */
#include "content/looks/Palette.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Hatchvale::Content {

using engine::Rgba;
using C = PaletteCell;

namespace {

// Rounds to the nearest step, since the cast alone would cut the fraction off: 0.45 gives 114.75,
// then 115.25, so 115. Clamping comes first because converting a float that does not fit the byte
// is undefined; a full channel reaches 255.5 and still ends as 255.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(engine::math::Clamp01(channel) * 255.0f + 0.5f); }

// Each colour goes to the slot of its own cell, so the order of the list does not matter, and if a
// cell is listed twice the later colour wins.
ThemePalette Make(std::string texture, std::initializer_list<std::pair<PaletteCell, Rgba>> cells) {
    // The empty braces initialise every colour, so a cell missing from the list holds a default
    // Rgba and not garbage.
    ThemePalette palette{std::move(texture), {}};
    for (const auto& [cell, color] : cells) palette.colors[static_cast<std::size_t>(cell)] = color;
    // The same in every theme, whatever a theme lists.
    palette.colors[static_cast<std::size_t>(C::White)] = Rgba{1, 1, 1, 1};
    return palette;
}

}  // namespace

// Crystal, for example, has index 11: column 3, row 2, so u = 3.5 / 4 = 0.875 and v = 2.5 / 4 =
// 0.625. In the 32 pixel texture that is the point (28, 20), four pixels from each edge of its
// cell. This relies on v = 0 being the first row of texture data.
engine::Vec2 CellUv(PaletteCell cell) {
    const int index = static_cast<int>(cell);
    // Column and row are taken with whole-number arithmetic before the casts; a float division of
    // the index would leave a fraction in the row and slide v off the centre.
    return {(static_cast<float>(index % PALETTE_COLUMNS) + 0.5f) / PALETTE_COLUMNS,
            (static_cast<float>(index / PALETTE_COLUMNS) + 0.5f) / PALETTE_ROWS};
}

// The list is built once, on the first call, and later calls return the same array, so the
// reference stays good while the program runs. Colours are listed as red, green and blue only,
// which leaves alpha at Rgba's own default.
const std::array<ThemePalette, 5>& ThemePalettes() {
    // The size is repeated here and in the header, so a new theme must raise both. Too many
    // entries fail to compile, but too few would quietly leave a palette with an empty name at the
    // end.
    static const std::array<ThemePalette, 5> palettes{
        Make("meadow", {{C::GrassTop, {0.45f, 0.74f, 0.32f}},
                        {C::GrassEdge, {0.36f, 0.62f, 0.26f}},
                        {C::Soil, {0.56f, 0.39f, 0.24f}},
                        {C::Path, {0.86f, 0.77f, 0.56f}},
                        {C::Stone, {0.62f, 0.61f, 0.57f}},
                        {C::StoneTop, {0.78f, 0.76f, 0.7f}},
                        {C::Trunk, {0.5f, 0.33f, 0.19f}},
                        {C::Leaves, {0.32f, 0.66f, 0.26f}},
                        {C::LeavesDark, {0.2f, 0.48f, 0.2f}},
                        {C::Rock, {0.64f, 0.64f, 0.66f}},
                        {C::RockDark, {0.44f, 0.44f, 0.48f}},
                        {C::Crystal, {0.45f, 0.85f, 1.0f}},
                        {C::Gold, {1.0f, 0.8f, 0.22f}},
                        {C::Accent, {0.8f, 0.33f, 0.25f}},
                        {C::Gem, {0.95f, 0.26f, 0.5f}}}),
        Make("canyon", {{C::GrassTop, {0.88f, 0.62f, 0.38f}},
                        {C::GrassEdge, {0.78f, 0.5f, 0.3f}},
                        {C::Soil, {0.66f, 0.32f, 0.2f}},
                        {C::Path, {0.94f, 0.8f, 0.58f}},
                        {C::Stone, {0.72f, 0.42f, 0.28f}},
                        {C::StoneTop, {0.84f, 0.57f, 0.38f}},
                        {C::Trunk, {0.46f, 0.3f, 0.2f}},
                        {C::Leaves, {0.52f, 0.62f, 0.3f}},
                        {C::LeavesDark, {0.4f, 0.5f, 0.25f}},
                        {C::Rock, {0.74f, 0.48f, 0.34f}},
                        {C::RockDark, {0.52f, 0.31f, 0.23f}},
                        {C::Crystal, {0.5f, 0.9f, 0.95f}},
                        {C::Gold, {1.0f, 0.78f, 0.2f}},
                        {C::Accent, {0.2f, 0.66f, 0.66f}},
                        {C::Gem, {0.9f, 0.2f, 0.42f}}}),
        Make("glacier", {{C::GrassTop, {0.9f, 0.94f, 0.98f}},
                         {C::GrassEdge, {0.76f, 0.85f, 0.95f}},
                         {C::Soil, {0.55f, 0.7f, 0.86f}},
                         {C::Path, {0.8f, 0.88f, 0.96f}},
                         {C::Stone, {0.6f, 0.68f, 0.79f}},
                         {C::StoneTop, {0.86f, 0.91f, 0.97f}},
                         {C::Trunk, {0.42f, 0.35f, 0.32f}},
                         {C::Leaves, {0.36f, 0.56f, 0.56f}},
                         {C::LeavesDark, {0.25f, 0.42f, 0.46f}},
                         {C::Rock, {0.64f, 0.7f, 0.78f}},
                         {C::RockDark, {0.42f, 0.48f, 0.6f}},
                         {C::Crystal, {0.62f, 0.86f, 1.0f}},
                         {C::Gold, {1.0f, 0.83f, 0.32f}},
                         {C::Accent, {0.26f, 0.5f, 0.86f}},
                         {C::Gem, {0.92f, 0.3f, 0.62f}}}),
        Make("ember", {{C::GrassTop, {0.3f, 0.25f, 0.25f}},
                       {C::GrassEdge, {0.21f, 0.17f, 0.17f}},
                       {C::Soil, {0.38f, 0.13f, 0.09f}},
                       {C::Path, {0.5f, 0.34f, 0.25f}},
                       {C::Stone, {0.31f, 0.28f, 0.28f}},
                       {C::StoneTop, {0.42f, 0.37f, 0.35f}},
                       {C::Trunk, {0.22f, 0.16f, 0.14f}},
                       {C::Leaves, {0.78f, 0.32f, 0.1f}},
                       {C::LeavesDark, {0.52f, 0.19f, 0.08f}},
                       {C::Rock, {0.38f, 0.34f, 0.34f}},
                       {C::RockDark, {0.21f, 0.19f, 0.19f}},
                       {C::Crystal, {0.56f, 0.8f, 1.0f}},
                       {C::Gold, {1.0f, 0.76f, 0.2f}},
                       {C::Accent, {1.0f, 0.36f, 0.06f}},
                       {C::Gem, {1.0f, 0.3f, 0.45f}}}),
        Make("twilight", {{C::GrassTop, {0.43f, 0.33f, 0.62f}},
                          {C::GrassEdge, {0.34f, 0.25f, 0.5f}},
                          {C::Soil, {0.26f, 0.19f, 0.37f}},
                          {C::Path, {0.57f, 0.5f, 0.72f}},
                          {C::Stone, {0.39f, 0.37f, 0.51f}},
                          {C::StoneTop, {0.52f, 0.5f, 0.64f}},
                          {C::Trunk, {0.31f, 0.22f, 0.31f}},
                          {C::Leaves, {0.2f, 0.66f, 0.6f}},
                          {C::LeavesDark, {0.15f, 0.48f, 0.48f}},
                          {C::Rock, {0.47f, 0.44f, 0.58f}},
                          {C::RockDark, {0.3f, 0.28f, 0.41f}},
                          {C::Crystal, {0.56f, 0.96f, 0.9f}},
                          {C::Gold, {1.0f, 0.86f, 0.36f}},
                          {C::Accent, {0.3f, 0.95f, 0.85f}},
                          {C::Gem, {1.0f, 0.4f, 0.7f}}}),
    };
    return palettes;
}

// Fills the texture pixel by pixel, each looking up the cell it falls in. With 4 by 4 cells of 8
// pixels the result is 32 by 32, or 4096 bytes.
engine::TextureData MakePaletteTexture(const ThemePalette& palette) {
    engine::TextureData texture;
    texture.width = PALETTE_COLUMNS * PALETTE_CELL_PIXELS;
    texture.height = PALETTE_ROWS * PALETTE_CELL_PIXELS;
    texture.rgba.resize(static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            // Whole-number division maps a block of 8 by 8 pixels to one cell: x = 26, y = 18
            // gives 2 * 4 + 3 = 11, Crystal. The last pixel, (31, 31), gives 15, so the index
            // stays inside the palette's 16 colours.
            const int cell = (y / PALETTE_CELL_PIXELS) * PALETTE_COLUMNS + x / PALETTE_CELL_PIXELS;
            const Rgba& c = palette.colors[static_cast<std::size_t>(cell)];
            // Rows follow each other without padding, four bytes a pixel: (26, 18) starts at byte
            // (18 * 32 + 26) * 4 = 2408.
            std::uint8_t* texel = &texture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) +
                                                 static_cast<std::size_t>(x)) *
                                                4];
            texel[0] = Byte(c.r);
            texel[1] = Byte(c.g);
            texel[2] = Byte(c.b);
            texel[3] = Byte(c.a);
        }
    return texture;
}

}  // namespace Hatchvale::Content
