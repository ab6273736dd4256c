/*
 * Setters bump the revision only on a real change.
 */
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

void Text::Value(std::string_view value) {
    if (value == _value) return;
    _value.assign(value);
    ++_revision;
}

void Text::FontSize(int size) {
    // Clamped before the comparison, so passing 0 when the size is 1 changes nothing.
    size = std::max(size, 1);
    if (size == _fontSize) return;
    _fontSize = size;
    ++_revision;
}

void Text::Alignment(TextAlignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    ++_revision;
}

}  // namespace engine
