#pragma once
// Keeps the main camera's field of view in step with the shape of the screen, so the world is
// drawn at the scale the tags over it are: a land is as many canvas units wide on any screen,
// portrait or landscape, as on the reference screen. A landscape phone then sees as much of the
// map as the same phone held upright, turned on its side, with labels no larger against the
// lands; without it the height alone would set the world's scale and a landscape screen would
// shrink the lands under tags of the same size.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Hatchvale {

class ScreenFieldOfView : public engine::Component {
public:
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    // The vertical field of view, in degrees, on a screen of the reference size.
    void SetReference(float degrees, engine::Vec2 resolution) {
        _degrees = degrees;
        _resolution = resolution;
        _width = 0;
    }

    // The vertical field of view for a screen of `width` by `height` pixels.
    static float DegreesFor(float degrees, engine::Vec2 resolution, int width, int height);

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    engine::Camera* _camera = nullptr;
    float _degrees = 50;
    engine::Vec2 _resolution{540, 960};
    int _width = 0, _height = 0;  // the screen the field of view was set for
};

}  // namespace Hatchvale
