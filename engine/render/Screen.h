#pragma once
// The size of the drawable surface in pixels; the back end keeps it current. The insets are the
// edges of that surface a notch, rounded corners or a home bar may hide (in pixels, zero in a
// desktop window): what must be read or pressed stays inside the safe area they leave.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct ScreenInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void Size(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

    static ScreenInsets Insets() { return _insets; }
    // Negative or non-finite values count as none; the insets never take more than half the
    // screen on an axis, so the safe area never turns inside out.
    static void Insets(ScreenInsets insets) {
        auto good = [](float v) { return v > 0 && v < 1e6f ? v : 0.0f; };
        _insets = {good(insets.top), good(insets.right), good(insets.bottom), good(insets.left)};
    }
    // The part of the screen the insets leave, origin at the bottom left.
    static Rect SafeArea() {
        const float w = static_cast<float>(_width), h = static_cast<float>(_height);
        const float left = std::min(_insets.left, w * 0.5f), right = std::min(_insets.right, w * 0.5f);
        const float bottom = std::min(_insets.bottom, h * 0.5f), top = std::min(_insets.top, h * 0.5f);
        return {left, bottom, w - left - right, h - bottom - top};
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline ScreenInsets _insets{};
};

}  // namespace engine
