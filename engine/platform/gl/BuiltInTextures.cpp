// The textures every batcher draws with besides the game's own images: soft discs for blob
// shadows and particles, made here rather than shipped so no asset can be missing.
#include "engine/platform/gl/FrameBatcher.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/gl/VertexMath.h"

namespace engine {

using vertex::Byte;

namespace {

TextureData SoftDisc(int size, float hardness) {
    TextureData t{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4), 255)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float edge = math::Clamp01((1 - d) / (1 - hardness));
            t.rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = Byte(edge * edge * (3 - 2 * edge));
        }
    return t;
}

}  // namespace

void AddBuiltInTextures(TextureAtlas& atlas) {
    atlas.Add("__blob", SoftDisc(32, 0.1f));
    atlas.Add("__particle", SoftDisc(32, 0.55f));
}

}  // namespace engine
