#pragma once
// Authored easing curve: keys with tangents, evaluated with cubic Hermite segments and clamped
// before the first and after the last key.
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    std::vector<CurveKey>& Keys() { return _keys; }

private:
    std::vector<CurveKey> _keys;
};

}  // namespace engine
