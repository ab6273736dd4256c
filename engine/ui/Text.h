#pragma once
// A user-interface text label. Labels are set every frame by counters and displays, so setting the
// content it already shows does nothing, and new content reuses the string's storage; the
// revision tells the drawing when the glyphs must be laid out again.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    const std::string& Value() const { return _value; }
    void Value(std::string_view value);

    // In canvas units; at least 1.
    int FontSize() const { return _fontSize; }
    void FontSize(int size);
    TextAlignment Alignment() const { return _alignment; }
    void Alignment(TextAlignment alignment);

    // Changes whenever what is shown changes.
    std::uint32_t Revision() const { return _revision; }

private:
    std::string _value;
    int _fontSize = 14;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    std::uint32_t _revision = 0;
};

}  // namespace engine
