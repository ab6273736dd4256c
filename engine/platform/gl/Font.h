#pragma once
// The game's one font, baked at start-up into the texture atlas: a TrueType font found on the
// system when there is one, else a small built-in pixel font, so text always shows.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/gl/TextureAtlas.h"

namespace engine {

struct Glyph {
    AtlasRegion region;
    float left = 0;  // from the pen to the bitmap's left edge, at the baked size
    float top = 0;   // from the baseline up to the bitmap's top edge
    float width = 0, height = 0;
    float advance = 0;  // pen movement after the glyph
    bool present = false;
};

class Font {
public:
    static constexpr float BAKE_PIXELS = 40;
    static constexpr char32_t FIRST = 32;
    static constexpr char32_t LAST = 255;
    // Baked besides Latin-1, for the game's own texts ("×1.0 → ×1.1").
    static constexpr char32_t EXTRA[] = {U'\u2192'};
    // What a font without a glyph draws instead: the nearest plain letter, before '?'.
    static char32_t Plain(char32_t c);

    // Where fonts are looked for, best first.
    static std::vector<std::filesystem::path> Candidates();

    // Bakes the first readable candidate (or the built-in font) into `atlas`. `notice` says
    // which one was used when it is not the first choice.
    void Load(TextureAtlas& atlas, const std::vector<std::filesystem::path>& candidates, std::string& notice);
    bool BuiltIn() const { return _builtIn; }
    const std::filesystem::path& File() const { return _file; }

    // The glyph for a code point, '?' for one the font does not have.
    const Glyph& Find(char32_t c) const;
    float Ascent() const { return _ascent; }
    float LineHeight() const { return _lineHeight; }
    // Width of one line at the baked size.
    float Measure(std::string_view utf8Line) const;

    // Decodes one code point from UTF-8 at `i`, advancing it; malformed bytes read as '?'.
    static char32_t Next(std::string_view text, std::size_t& i);

private:
    bool LoadTrueType(TextureAtlas& atlas, const std::filesystem::path& file);
    bool LoadBuiltIn(TextureAtlas& atlas);

    std::array<Glyph, LAST - FIRST + 1> _glyphs{};
    std::array<Glyph, std::size(EXTRA)> _extra{};
    std::filesystem::path _file;
    float _ascent = BAKE_PIXELS * 0.8f;
    float _lineHeight = BAKE_PIXELS * 1.2f;
    bool _builtIn = false;
};

}  // namespace engine
