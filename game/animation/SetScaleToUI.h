#pragma once
// Fits a 3D object shown in front of the user interface (a dragon in a book page, say) into a
// rectangle: a cube of a fraction of the rectangle's height, hanging from the object's origin
// and pushed in front of the canvas.
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class SetScaleToUI : public engine::Component {
public:
    static constexpr float DEPTH = -130;

    void Update() override { Fit(); }
    // Fits now rather than at the next Update, for a caller that has just changed the fields.
    void Fit();

    // Authored.
    void SetRectTransform(engine::RectTransform* rectTransform) { _rectTransform = rectTransform; }
    void SetPercentageFromCorners(float percentage) { _percentageFromCorners = percentage; }

private:
    engine::RectTransform* _rectTransform = nullptr;
    float _percentageFromCorners = 0.9f;
};

}  // namespace Hatchvale
