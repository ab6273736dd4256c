#include "game/player/ScreenFieldOfView.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace Hatchvale {

float ScreenFieldOfView::DegreesFor(float degrees, engine::Vec2 resolution, int width, int height) {
    if (width <= 0 || height <= 0 || resolution.y <= 0 || !(degrees > 0 && degrees < 180)) return degrees;
    // Pixels a world unit takes grow with height / tan(fov / 2); the tags grow with the canvas
    // factor. Equal growth keeps the two in proportion.
    const float factor = engine::CanvasScaler::FactorFor(resolution, 0.5f, width, height);
    const float half =
        std::tan(degrees * 0.5f * engine::DEG2RAD) * (static_cast<float>(height) / resolution.y) / factor;
    return 2 * std::atan(half) * engine::RAD2DEG;
}

void ScreenFieldOfView::Apply() {
    if (!_camera) return;
    const int width = _camera->PixelWidth(), height = _camera->PixelHeight();
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    _camera->FieldOfView = DegreesFor(_degrees, _resolution, width, height);
}

}  // namespace Hatchvale
