#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::ReferenceResolution(Vec2 reference) {
    if (reference.x > 0 && reference.y > 0) _reference = reference;
}

float CanvasScaler::FactorFor(Vec2 reference, float match, int width, int height) {
    if (reference.x <= 0 || reference.y <= 0 || width <= 0 || height <= 0) return 1;
    const float byWidth = std::log2(static_cast<float>(width) / reference.x);
    const float byHeight = std::log2(static_cast<float>(height) / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * math::Clamp01(match));
}

void CanvasScaler::Apply() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    const float factor = FactorFor(_reference, _match, Screen::Width(), Screen::Height());
    if (std::fabs(factor - canvas->ScaleFactor()) > 1e-5f) canvas->ScaleFactor(factor);
}

}  // namespace engine
