#include "engine/platform/gl/DrawingKit.h"

namespace engine {

DrawingKit BakeDrawingKit(const LookLibrary& looks) {
    DrawingKit kit;
    kit.atlas = std::make_unique<TextureAtlas>(2048);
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

}  // namespace engine
