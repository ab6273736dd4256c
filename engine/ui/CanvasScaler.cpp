/*
 * Works out a scale factor from the screen size and hands it to the canvas on the same object; the
 * setters zero the stored width, so the next Apply works the factor out again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::ReferenceResolution(Vec2 reference) {
    if (reference.x > 0 && reference.y > 0) {
        _reference = reference;
        _forWidth = 0;
    }
}

float CanvasScaler::FactorFor(Vec2 reference, float match, int width, int height, bool keepWidth) {
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
    const float byWidth = std::log2(static_cast<float>(width) / reference.x);
    const float byHeight = std::log2(static_cast<float>(height) / reference.y);
    // With reference 540x960 and match 0.5, a 1080x2400 screen gives the square root of 2 * 2.5,
    // about 2.24; keepWidth cuts that to 2.
    const float factor = std::exp2(byWidth + (byHeight - byWidth) * math::Clamp01(match));
    return keepWidth ? std::min(factor, static_cast<float>(width) / reference.x) : factor;
}

void CanvasScaler::Apply() {
    // Components stay on their object until it goes, so the canvas, once found, is kept.
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_canvas) return;
    const int width = Screen::Width(), height = Screen::Height();
    if (width != _forWidth || height != _forHeight) {
        _factor = FactorFor(_reference, _match, width, height, _keepWidth);
        _forWidth = width;
        _forHeight = height;
    }
    // Compared with the canvas's own factor, so one set elsewhere is replaced at the next Apply.
    if (std::fabs(_factor - _canvas->ScaleFactor()) > 1e-5f) _canvas->ScaleFactor(_factor);
}

}  // namespace engine
