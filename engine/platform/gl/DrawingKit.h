#pragma once
// What a back end draws with, made the same way on every platform: the atlas baked from the looks'
// textures (and the built-in discs), the font baked into it, and the frame batcher over both.
#include <memory>
#include <string>

#include "engine/platform/gl/Font.h"
#include "engine/platform/gl/FrameBatcher.h"
#include "engine/platform/gl/TextureAtlas.h"
#include "engine/render/LookLibrary.h"

namespace engine {

struct DrawingKit {
    std::unique_ptr<TextureAtlas> atlas;
    std::unique_ptr<Font> font;
    std::unique_ptr<FrameBatcher> batcher;  // last: it refers to the two above
    // Start-up remarks for the player's log: the font in use, an atlas too small for every texture.
    std::string notice;
};

DrawingKit BakeDrawingKit(const LookLibrary& looks);

}  // namespace engine
