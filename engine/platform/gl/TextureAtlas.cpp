/*
 * Packs images into one RGBA buffer, left to right on shelves as high as their tallest image, and
 * records by name where each one went. Add and AddAlpha take the same path: Reserve picks the
 * place, the caller writes the pixels there, and Store fills the padding and records the region.
 * Room is handed out but not given back, so what fits depends on the order of adding.
 */
#include "engine/platform/gl/TextureAtlas.h"

#include <algorithm>

namespace engine {

TextureAtlas::TextureAtlas(int size, int height)
    : _size(size > 16 ? size : 16),
      _height(height <= 0 ? _size : std::max(height, 16)),
      _pixels(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_height) * 4, 0) {
    TextureData white{4, 4, std::vector<std::uint8_t>(64, 255)};
    if (const AtlasRegion* region = Add("__white", white)) _white = *region;
    // Sample the middle of the white square, so no filtering ever reaches its edge.
    const float cu = (_white.u0 + _white.u1) * 0.5f, cv = (_white.v0 + _white.v1) * 0.5f;
    // Only the texture coordinates shrink to a point; x, y, width and height still cover the 4 x 4
    // square, so Opaque can check its pixels.
    _white.u0 = _white.u1 = cu;
    _white.v0 = _white.v1 = cv;
}

// Takes room on the current shelf, or opens one below when the row is full; x and y are the
// image's own corner, inside the padding. In an atlas 1024 wide the white square takes 8 x 8, so
// an image 1020 wide (1024 padded) added next lands at (2, 10).
bool TextureAtlas::Reserve(int width, int height, int& x, int& y) {
    const int w = width + 2 * PADDING, h = height + 2 * PADDING;
    if (w > _size || h > _height) return Refuse();
    if (_shelfX + w > _size) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + h > _height) return Refuse();
    x = _shelfX + PADDING;
    y = _shelfY + PADDING;
    _shelfX += w;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

const AtlasRegion* TextureAtlas::Store(std::string name, int x, int y, int width, int height) {
    // Repeat the border texels into the padding.
    auto at = [&](int px, int py) {
        return &_pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(_size) +
                         static_cast<std::size_t>(px)) *
                        4];
    };
    for (int py = y - PADDING; py < y + height + PADDING; ++py)
        for (int px = x - PADDING; px < x + width + PADDING; ++px) {
            // The nearest pixel of the image: with x = 2 and a width of 4, columns 0 and 1 copy
            // column 2, and columns 6 and 7 copy column 5.
            const int sx = std::clamp(px, x, x + width - 1), sy = std::clamp(py, y, y + height - 1);
            if (sx == px && sy == py) continue;
            std::copy_n(at(sx, sy), 4, at(px, py));
        }
    const float across = static_cast<float>(_size), down = static_cast<float>(_height);
    AtlasRegion region{static_cast<float>(x) / across,
                       static_cast<float>(y) / down,
                       static_cast<float>(x + width) / across,
                       static_cast<float>(y + height) / down,
                       x,
                       y,
                       width,
                       height};
    // A name added twice leads to the newer pixels; the older ones keep their room.
    return &_regions.insert_or_assign(std::move(name), region).first->second;
}

const AtlasRegion* TextureAtlas::Add(std::string name, const TextureData& texture) {
    int x = 0, y = 0;
    // Valid is asked first, so a bad texture takes no room and does not count as refused.
    if (!texture.Valid() || !Reserve(texture.width, texture.height, x, y)) return nullptr;
    for (int row = 0; row < texture.height; ++row) {
        const auto* from = &texture.rgba[static_cast<std::size_t>(row) * static_cast<std::size_t>(texture.width) * 4];
        auto* to = &_pixels[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_size) +
                             static_cast<std::size_t>(x)) *
                            4];
        std::copy_n(from, static_cast<std::size_t>(texture.width) * 4, to);
    }
    return Store(std::move(name), x, y, texture.width, texture.height);
}

const AtlasRegion* TextureAtlas::AddAlpha(std::string name, const std::uint8_t* alpha, int width, int height) {
    int x = 0, y = 0;
    if (width <= 0 || height <= 0 || !Reserve(width, height, x, y)) return nullptr;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            auto* to = &_pixels[(static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_size) +
                                 static_cast<std::size_t>(x + col)) *
                                4];
            // White even where alpha is 0, so filtering at a glyph's edge brings in no dark
            // fringe.
            to[0] = to[1] = to[2] = 255;
            to[3] =
                alpha[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)];
        }
    return Store(std::move(name), x, y, width, height);
}

const AtlasRegion* TextureAtlas::Find(std::string_view name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : &it->second;
}

bool TextureAtlas::Opaque(const AtlasRegion& region, bool white) const {
    if (region.width <= 0 || region.height <= 0) return false;
    for (int y = region.y; y < region.y + region.height; ++y) {
        const std::size_t row =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(_size) + static_cast<std::size_t>(region.x)) * 4;
        // Bytes 0 to 2 are the colour and byte 3 the alpha, so without `white` only the alpha is
        // looked at.
        for (std::size_t i = 0; i < static_cast<std::size_t>(region.width); ++i)
            for (std::size_t k = white ? 0 : 3; k < 4; ++k)
                if (_pixels[row + i * 4 + k] != 255) return false;
    }
    return true;
}

}  // namespace engine
