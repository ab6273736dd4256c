#pragma once
// Shakes the object it sits on around its resting local position. Put it on the camera's object
// below the object the follow camera moves, so following and shaking add up instead of fighting
// over one position.
//
// A shake trembles on each axis at the preset's frequency from a random phase and fades out
// linearly over the preset's duration; a new shake replaces the one under way.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Hatchvale {

class ShakePreset;

class CameraShaker : public engine::Component {
public:
    // Each axis trembles at its own rate so the shake does not run along one line.
    static constexpr float AXIS_RATE[3] = {1.0f, 1.31f, 0.77f};

    // Without a seed the phases come from the game's main random source.
    void Shake(const ShakePreset& preset, std::optional<std::uint64_t> seed = std::nullopt);
    bool Shaking() const { return _preset != nullptr; }
    // Ends a shake at once and puts the object back at rest.
    void Stop();

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vec3 _rest{};
    const ShakePreset* _preset = nullptr;
    float _elapsed = 0;
    float _phase[3] = {};
};

}  // namespace Hatchvale
