/*
 * Sorts the keys by time once, at construction, then evaluates by finding the two keys around a
 * time and blending their values and tangents. Evaluate relies on that order, so edits through the
 * mutable Keys() must keep it.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}
Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }
Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

float Curve::Evaluate(float t) const {
    if (_keys.empty()) return 0;
    if (t <= _keys.front().time) return _keys.front().value;
    if (t >= _keys.back().time) return _keys.back().value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), t, [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor dt below. EaseInOut() at 0.25 gives
    // h01 = 0.1875 - 0.03125 = 0.15625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
