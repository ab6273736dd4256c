#include "engine/platform/gl/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/gl/TextureAtlas.h"

using namespace engine;

namespace {

TEST(Font, TheBuiltInFontStandsInWhenNoFileIsFoundAndUtf8Decodes) {
    TextureAtlas atlas(1024);
    Font font;
    std::string notice;
    font.Load(atlas, {"/nonexistent/font.ttf"}, notice);
    EXPECT_TRUE(font.BuiltIn());
    EXPECT_NE(notice.find("built-in"), std::string::npos);
    EXPECT_GT(font.Measure("AB"), font.Measure("A"));
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xFF";
    std::size_t i = 0;
    std::vector<char32_t> decoded;
    while (i < text.size()) decoded.push_back(Font::Next(text, i));
    EXPECT_EQ(decoded, (std::vector<char32_t>{U'a', U'\u00E9', U'\u20AC', U'?'}));
    // A code point the font lacks shows as its plain stand-in, or as '?'.
    EXPECT_EQ(&font.Find(U'\u20AC'), &font.Find(U'?'));
    EXPECT_EQ(&font.Find(U'\u2192'), &font.Find(U'>'));
    EXPECT_EQ(&font.Find(U'\u00D7'), &font.Find(U'x'));
}

TEST(Font, ASystemFontIsBakedWhenOneIsThere) {
    TextureAtlas atlas(1024);
    Font font;
    std::string notice;
    font.Load(atlas, Font::Candidates(), notice);
    if (font.BuiltIn()) GTEST_SKIP() << "no TrueType font on this machine";
    EXPECT_GT(font.Find(U'W').advance, font.Find(U'i').advance);
    EXPECT_GT(font.LineHeight(), font.Ascent());
    // The arrow of the upgrade cards has a glyph of its own, and so has the times sign.
    EXPECT_NE(&font.Find(U'\u2192'), &font.Find(U'?'));
    EXPECT_NE(&font.Find(U'\u2192'), &font.Find(U'>'));
    EXPECT_NE(&font.Find(U'\u00D7'), &font.Find(U'x'));
    EXPECT_GT(font.Find(U'\u2192').advance, 0);
}

}  // namespace
