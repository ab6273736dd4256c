/*
 * Initialize supplies the colours and SetImage the target, and both must come before the first
 * Set.
 */
#pragma once
#include "game/animation/ColorFromTo.h"
#include "game/animation/PercentageSetter.h"

namespace engine {
class Image;
}

namespace Hatchvale {

// Tints an image between two colours.
class PercentageBasedImageColorSetter : public PercentageSetter {
public:
    void Initialize(const ColorFromTo* settings) { _settings = settings; }
    void Set(float percentage) override;

    // Authored.
    void SetImage(engine::Image* image) { _image = image; }

private:
    engine::Image* _image = nullptr;
    // Held by pointer, so the colours must stay alive as long as Set is called.
    const ColorFromTo* _settings = nullptr;
};

}  // namespace Hatchvale
