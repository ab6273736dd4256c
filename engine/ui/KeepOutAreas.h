#pragma once
// What world panels, the land arrow and coach marks keep clear of, measured in screen pixels: the
// screen's areas (ScreenKeepOut: counters, buttons, captions) first, then, from index `world` on,
// what the world's keep-outs (WorldKeepOut: the player) cover as the main camera sees them.
//
// Measuring brings each area's layout up to date and walks its parents, and in most frames none
// of it moves, so the measure is kept and taken again only when something it read may differ: an
// area enabled or disabled, a world box changed, a change stamp on any area's transform or its
// parents (rectangles stamp their transforms when their own values change), the screen's size,
// the main camera or its view. The version changes only when the rectangles do.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Scene;

class KeepOutAreas {
public:
    std::vector<Rect> rects;
    std::size_t world = 0;
    std::uint64_t version = 0;

    // The areas of `scene` as they stand now.
    static const KeepOutAreas& Now(const Scene& scene);
    // How many times the areas were measured (the rest were served as kept).
    static std::uint64_t Measures();

private:
    void Measure(const Scene& scene, const Camera* camera);
    bool StillMeasured(const Scene& scene, const Camera* camera) const;

    const Scene* _scene = nullptr;
    const Camera* _camera = nullptr;
    std::uint64_t _view = 0;
    int _width = 0, _height = 0;
    std::uint64_t _screenAreas = 0, _worldAreas = 0;
    std::uint64_t _stamp = 0;  // the transforms' count after the last measure
    bool _measured = false;
    std::vector<Rect> _before;
};

}  // namespace engine
