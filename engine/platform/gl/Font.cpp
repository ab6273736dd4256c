/*
 * Bakes one font into the texture atlas and answers text queries from the result. Load tries the
 * TrueType candidates in order and falls back to the stroke font; whichever loader succeeds fills
 * the same glyph tables and line metrics, so lookups need not know which one ran. Text then goes
 * through Next, which turns UTF-8 into code points, and Find, which turns a code point into a
 * glyph; Measure chains the two. Until Load has succeeded the glyphs are blank with zero advance.
 * Glyph regions are fractions of the atlas they were baked into, so they are valid for that atlas
 * only.
 */
#include "engine/platform/gl/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#include <stb_easy_font.h>

namespace engine {

namespace {

// A glyph as stb baked it, at (x, y) of the atlas; whether the font has it is the caller's to say.
Glyph BakedGlyph(const stbtt_bakedchar& b, int x, int y, Vec2 texel) {
    Glyph g;
    g.width = static_cast<float>(b.x1 - b.x0);
    g.height = static_cast<float>(b.y1 - b.y0);
    g.left = b.xoff;
    // stb measures yoff downwards from the baseline, so a box starting 30 pixels above it has yoff
    // -30 and top becomes 30.
    g.top = -b.yoff;
    g.advance = b.xadvance;
    g.region = AtlasRegion{static_cast<float>(x + b.x0) * texel.x,
                           static_cast<float>(y + b.y0) * texel.y,
                           static_cast<float>(x + b.x1) * texel.x,
                           static_cast<float>(y + b.y1) * texel.y,
                           x + b.x0,
                           y + b.y0,
                           b.x1 - b.x0,
                           b.y1 - b.y0};
    return g;
}

}  // namespace

std::vector<std::filesystem::path> Font::Candidates() {
    std::vector<std::filesystem::path> out;
    // An unset or empty variable adds nothing; otherwise its path becomes the first choice, which
    // Load uses without a notice.
    if (const char* custom = std::getenv("HATCHVALE_FONT"); custom && *custom) out.emplace_back(custom);
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    out.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    out.emplace_back("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
    return out;
}

void Font::Load(TextureAtlas& atlas, const std::vector<std::filesystem::path>& candidates, std::string& notice) {
    notice.clear();
    for (const auto& file : candidates) {
        if (LoadTrueType(atlas, file)) {
            // Compares addresses, not paths: `file` refers to an element of the list, so this asks
            // whether it is the first one.
            if (&file != &candidates.front()) notice = "using the font " + file.string();
            return;
        }
    }
    notice = LoadBuiltIn(atlas) ? "no font file found; text uses the built-in pixel font"
                                : "no room in the texture atlas for the font; text is not drawn";
}

// Every failing return comes before the first member is written, so a rejected file leaves the
// font as it was and Load can try the next.
bool Font::LoadTrueType(TextureAtlas& atlas, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.size() < 64 || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        return false;

    constexpr int SIDE = 512;
    constexpr int COUNT = static_cast<int>(LAST - FIRST + 1);
    std::vector<unsigned char> bitmap(SIDE * SIDE);
    std::vector<stbtt_bakedchar> baked(COUNT);
    // A result of zero or less means that not all 224 characters fitted on the sheet; such a
    // partial bake is refused.
    if (stbtt_BakeFontBitmap(data.data(), 0, BAKE_PIXELS, bitmap.data(), SIDE, SIDE, static_cast<int>(FIRST), COUNT,
                             baked.data()) <= 0)
        return false;
    const AtlasRegion* sheet = atlas.AddAlpha("__font", bitmap.data(), SIDE, SIDE);
    if (!sheet) return false;

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, BAKE_PIXELS);
    _ascent = static_cast<float>(ascent) * scale;
    // stb gives descent as a negative number, so subtracting it adds the depth below the baseline.
    // The scale is 40 over (ascent - descent), so a font with no line gap gets a line height of
    // exactly 40.
    _lineHeight = static_cast<float>(ascent - descent + gap) * scale;
    const Vec2 texel{1.0f / static_cast<float>(atlas.Size()), 1.0f / static_cast<float>(atlas.Height())};
    for (int i = 0; i < COUNT; ++i) {
        const stbtt_bakedchar& b = baked[static_cast<std::size_t>(i)];
        Glyph& g = _glyphs[static_cast<std::size_t>(i)];
        g = BakedGlyph(b, sheet->x, sheet->y, texel);
        // Code points the font lacks bake as empty boxes of zero advance; '?' stands in.
        g.present = g.advance > 0 || (FIRST + static_cast<char32_t>(i)) == ' ';
    }
    // Each extra code point bakes on a small sheet of its own.
    for (std::size_t e = 0; e < std::size(EXTRA); ++e) {
        constexpr int CELL = 64;
        std::vector<unsigned char> cell(CELL * CELL);
        stbtt_bakedchar b{};
        Glyph& g = _extra[e];
        // Cleared before the checks below, so that each `continue` leaves the glyph absent and
        // Find falls back to Plain; a missing extra never fails the whole font.
        g = Glyph{};
        if (stbtt_FindGlyphIndex(&info, static_cast<int>(EXTRA[e])) == 0) continue;
        if (stbtt_BakeFontBitmap(data.data(), 0, BAKE_PIXELS, cell.data(), CELL, CELL, static_cast<int>(EXTRA[e]), 1,
                                 &b) <= 0)
            continue;
        const AtlasRegion* region = atlas.AddAlpha("__font_extra_" + std::to_string(e), cell.data(), CELL, CELL);
        if (!region) continue;
        g = BakedGlyph(b, region->x, region->y, texel);
        g.present = g.advance > 0;
    }
    _file = file;
    _builtIn = false;
    return true;
}

// The built-in font draws each character of a tiny stroke font as a few rectangles, scaled up
// and rasterised once into the atlas.
bool Font::LoadBuiltIn(TextureAtlas& atlas) {
    constexpr int SCALE = 4;
    constexpr int CELL_W = 8 * SCALE, CELL_H = 12 * SCALE;
    constexpr int PER_ROW = 12;
    constexpr int COUNT = 127 - 32;  // the stroke font covers printable ASCII
    // Rounds up: 95 characters at 12 per row need 8 rows, which makes a sheet of 384 by 384
    // pixels.
    constexpr int ROWS = (COUNT + PER_ROW - 1) / PER_ROW;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(CELL_W * PER_ROW * CELL_H * ROWS), 0);
    std::vector<float> quads(4 * 4 * 64);  // x, y, z, colour per vertex; 64 quads per glyph is plenty
    for (int i = 0; i < COUNT; ++i) {
        char text[2] = {static_cast<char>(32 + i), 0};
        unsigned char colour[4] = {255, 255, 255, 255};
        const int n =
            stb_easy_font_print(0, 0, text, colour, quads.data(), static_cast<int>(quads.size() * sizeof(float)));
        const int ox = (i % PER_ROW) * CELL_W, oy = (i / PER_ROW) * CELL_H;
        for (int q = 0; q < n; ++q) {
            // A quad is four vertices of four floats, 16 in all. Vertex 0 starts at v[0] and the
            // opposite corner, vertex 2, at v[8], which is enough for an upright rectangle.
            const float* v = &quads[static_cast<std::size_t>(q) * 16];
            const int x0 = static_cast<int>(v[0]) * SCALE, y0 = static_cast<int>(v[1]) * SCALE;
            const int x1 = static_cast<int>(v[8]) * SCALE, y1 = static_cast<int>(v[9]) * SCALE;
            // Clipped to the cell, so a stroke cannot spill into a neighbouring character.
            for (int y = std::max(0, y0); y < std::min(CELL_H, y1); ++y)
                for (int x = std::max(0, x0); x < std::min(CELL_W, x1); ++x)
                    sheet[static_cast<std::size_t>((oy + y) * CELL_W * PER_ROW + ox + x)] = 255;
        }
    }
    const AtlasRegion* region = atlas.AddAlpha("__font", sheet.data(), CELL_W * PER_ROW, CELL_H * ROWS);
    if (!region) return false;
    const Vec2 texel{1.0f / static_cast<float>(atlas.Size()), 1.0f / static_cast<float>(atlas.Height())};
    // 40 / 48 * 1.25 is about 1.04, so a 48-pixel cell is drawn 50 high, with an ascent of about
    // 33.3.
    const float size = BAKE_PIXELS / static_cast<float>(CELL_H) * 1.25f;  // the strokes fill ~80% of a cell
    for (int i = 0; i < COUNT; ++i) {
        Glyph& g = _glyphs[static_cast<std::size_t>(i)];
        const int ox = region->x + (i % PER_ROW) * CELL_W, oy = region->y + (i / PER_ROW) * CELL_H;
        char text[2] = {static_cast<char>(32 + i), 0};
        // Crop each cell to its character's strokes, so a line ends where its last stroke does.
        const int inked = std::clamp(stb_easy_font_width(text) * SCALE, 1, CELL_W);
        g.region = AtlasRegion{static_cast<float>(ox) * texel.x,
                               static_cast<float>(oy) * texel.y,
                               static_cast<float>(ox + inked) * texel.x,
                               static_cast<float>(oy + CELL_H) * texel.y,
                               ox,
                               oy,
                               inked,
                               CELL_H};
        g.width = static_cast<float>(inked) * size;
        g.height = CELL_H * size;
        g.left = 0;
        g.top = 8.0f * SCALE * size;  // the stroke font's baseline sits 8 units below its top
        g.advance = static_cast<float>(inked + SCALE) * size;
        g.present = true;
        // Comes after the advance is set, so a space still moves the pen.
        if (i == 0) g.width = g.height = 0;  // a space draws nothing
    }
    // The stroke font ends at 126; the other 129 entries are cleared so that nothing from an
    // earlier load remains and Find substitutes for them.
    for (std::size_t i = COUNT; i < _glyphs.size(); ++i) _glyphs[i] = Glyph{};
    _extra = {};
    _ascent = 8.0f * SCALE * size;
    _lineHeight = 12.0f * SCALE * size;
    _builtIn = true;
    _file.clear();
    return true;
}

char32_t Font::Plain(char32_t c) {
    switch (c) {
        case U'\u2192': return U'>';
        case U'\u00D7': return U'x';
        default: return U'?';
    }
}

// The second try looks up the plain substitute: without a baked arrow, U+2192 becomes '>' and is
// found as ordinary ASCII. The reference points into the font's own tables, which a later Load
// overwrites.
const Glyph& Font::Find(char32_t c) const {
    for (int tries = 0; tries < 2; ++tries) {
        if (c >= FIRST && c <= LAST) {
            const Glyph& g = _glyphs[c - FIRST];
            if (g.present) return g;
        }
        for (std::size_t e = 0; e < std::size(EXTRA); ++e)
            if (EXTRA[e] == c && _extra[e].present) return _extra[e];
        c = Plain(c);
    }
    return _glyphs['?' - FIRST];
}

// Adds up advances without kerning. A line break is not special: it would be measured as '?', so
// callers split lines first.
float Font::Measure(std::string_view line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size();) width += Find(Next(line, i)).advance;
    return width;
}

// `i` must be below text.size(), since the lead byte is read unchecked. At least one byte is
// consumed per call, so a loop over the text ends.
char32_t Font::Next(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'?';
    // The mask keeps the lead byte's payload bits. For E2 86 92, extra is 2 and the mask 0x0F,
    // giving 2, then 0x86, then 0x2192.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call starts on it: E2 followed by 'A'
        // reads as '?' and then 'A'.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'?';
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

}  // namespace engine
