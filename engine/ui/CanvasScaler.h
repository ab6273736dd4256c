#pragma once
// Keeps a canvas's scale factor in step with the screen, so an interface authored for one
// reference resolution keeps its proportions on any screen: the factor blends (in log space, so
// doubling and halving weigh the same) between matching the reference width and its height.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _reference; }
    void ReferenceResolution(Vec2 reference);
    // 0 follows the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void MatchWidthOrHeight(float match) { _match = math::Clamp01(match); }

    static float FactorFor(Vec2 reference, float match, int width, int height);
    // Sets the canvas's factor for the screen as it is now.
    void Apply();

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    Vec2 _reference{540, 960};
    float _match = 0.5f;
};

}  // namespace engine
