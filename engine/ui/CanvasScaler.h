#pragma once
// Keeps a canvas's scale factor in step with the screen, so an interface authored for one
// reference resolution keeps its proportions on any screen: the factor blends (in log space, so
// doubling and halving weigh the same) between matching the reference width and its height.
//
// A layout authored for a portrait screen can ask never to be narrower than its reference: on a
// tall phone the factor is then cut to the one that fits the reference width, so what stands side
// by side at the reference still does, while a landscape screen keeps the blended factor (and so
// text as large as the same phone held upright).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _reference; }
    void ReferenceResolution(Vec2 reference);
    // 0 follows the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void MatchWidthOrHeight(float match) {
        _match = math::Clamp01(match);
        _forWidth = 0;
    }

    bool KeepsReferenceWidth() const { return _keepWidth; }
    void KeepReferenceWidth(bool keep) {
        _keepWidth = keep;
        _forWidth = 0;
    }

    static float FactorFor(Vec2 reference, float match, int width, int height, bool keepWidth = false);
    // Sets the canvas's factor for the screen as it is now; the factor is worked out again only
    // when the screen's size or the scaler's settings change (a map holds thousands of canvases).
    void Apply();

    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    Vec2 _reference{540, 960};
    float _match = 0.5f;
    bool _keepWidth = false;
    Canvas* _canvas = nullptr;
    // The screen size `_factor` was worked out for; 0 when it must be worked out again.
    int _forWidth = 0, _forHeight = 0;
    float _factor = 1;
};

}  // namespace engine
