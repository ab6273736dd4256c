#pragma once
// Every texture the game draws with, packed into one RGBA image at start-up, so a whole pass
// (the world, or the user interface with its text) is one draw call with one texture bound.
// Regions are addressed by name; texture coordinates have (0, 0) at the image's first row, which
// is how the image is uploaded, so no flip is needed anywhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/render/LookLibrary.h"

namespace engine {

struct AtlasRegion {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int x = 0, y = 0, width = 0, height = 0;  // in atlas pixels
    // The atlas coordinates of a point given in the region's own (0..1) coordinates.
    Vec2 Map(Vec2 uv) const { return {u0 + (u1 - u0) * uv.x, v0 + (v1 - v0) * uv.y}; }
};

class TextureAtlas {
public:
    static constexpr int PADDING = 2;

    // `size` pixels wide and, unless `height` is given, as high.
    explicit TextureAtlas(int size = 1024, int height = 0);

    int Size() const { return _size; }  // the width
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Whether an image was refused for want of room.
    bool Refused() const { return _refused; }

    // Copies `texture` in (its border repeated into the padding so filtering never bleeds in a
    // neighbour). Returns nullptr when the texture is invalid or no longer fits.
    const AtlasRegion* Add(std::string name, const TextureData& texture);
    // A white image whose alpha is `alpha` (one byte per pixel, rows top first); for glyphs.
    const AtlasRegion* AddAlpha(std::string name, const std::uint8_t* alpha, int width, int height);
    const AtlasRegion* Find(std::string_view name) const;
    // Whether every pixel of the region is fully opaque (and with `white`, pure white too).
    bool Opaque(const AtlasRegion& region, bool white = false) const;
    // A small pure white region every atlas has, for untextured drawing.
    const AtlasRegion& WhiteRegion() const { return _white; }

private:
    bool Reserve(int width, int height, int& x, int& y);
    bool Refuse() {
        _refused = true;
        return false;
    }
    const AtlasRegion* Store(std::string name, int x, int y, int width, int height);

    int _size, _height;
    std::vector<std::uint8_t> _pixels;
    StringMap<AtlasRegion> _regions;
    AtlasRegion _white;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    bool _refused = false;
};

}  // namespace engine
