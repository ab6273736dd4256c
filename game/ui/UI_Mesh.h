#pragma once
// Fits a 3D model into a user-interface rectangle: it fills the authored share of the rectangle's
// height, hangs half its size below the rectangle's centre and stands in front of the canvas.
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Hatchvale {

class UI_Mesh : public engine::Component {
public:
    static constexpr float DEPTH = -130;

    void Update() override { Fit(); }
    void Fit();

    // Authored; each change fits the model again.
    void SetParentRect(engine::RectTransform* parentRect);
    void SetPercentageFromCorners(float percentage);

private:
    engine::RectTransform* _parentRect = nullptr;
    float _percentageFromCorners = 0.9f;
};

}  // namespace Hatchvale
