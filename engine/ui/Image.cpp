#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::FillAmount(float amount) {
    // A NaN would reach the drawing as garbage; treat it as nothing filled.
    _fillAmount = std::isnan(amount) ? 0.0f : math::Clamp01(amount);
}

}  // namespace engine
