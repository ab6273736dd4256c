#pragma once
// The size of the drawable surface in pixels; the back end keeps it current.
namespace engine {

class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void Size(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

private:
    static inline int _width = 540;
    static inline int _height = 960;
};

}  // namespace engine
