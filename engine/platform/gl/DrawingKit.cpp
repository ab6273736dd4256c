#include "engine/platform/gl/DrawingKit.h"

namespace engine {

namespace {

// The atlas is 2048 pixels wide. The game's images and its font fill under half of its rows, and
// every row costs memory, clearing and uploading at start-up whether or not it holds anything: the
// atlas is first made half as high, and made again at full height only when something did not fit.
// Both heights are powers of two, so an image's texture coordinates scale by an exact factor and
// sampling finds the same texels at either height.
constexpr int ATLAS_SIZE = 2048;
constexpr int ATLAS_FIRST_HEIGHT = 1024;

DrawingKit Bake(const LookLibrary& looks, int height) {
    DrawingKit kit;
    kit.atlas = std::make_unique<TextureAtlas>(ATLAS_SIZE, height);
    std::string overflow;
    looks.textures.ForEach([&](const std::string& name, const TextureData& texture) {
        if (!kit.atlas->Add(name, texture) && overflow.empty()) overflow = name;
    });
    AddBuiltInTextures(*kit.atlas);
    kit.font = std::make_unique<Font>();
    kit.font->Load(*kit.atlas, Font::Candidates(), kit.notice);
    if (!overflow.empty())
        kit.notice +=
            (kit.notice.empty() ? "" : "; ") + std::string("the texture atlas is full (from '") + overflow + "')";
    kit.batcher = std::make_unique<FrameBatcher>(looks, *kit.atlas, *kit.font);
    return kit;
}

}  // namespace

DrawingKit BakeDrawingKit(const LookLibrary& looks) {
    DrawingKit kit = Bake(looks, ATLAS_FIRST_HEIGHT);
    if (kit.atlas->Refused()) kit = Bake(looks, ATLAS_SIZE);
    return kit;
}

}  // namespace engine
