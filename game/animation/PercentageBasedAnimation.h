#pragma once
// One percentage animation driving several setters.
#include <functional>
#include <utility>
#include <vector>

#include "game/animation/Animation.h"
#include "game/animation/DurationCurve.h"

namespace Hatchvale {

class PercentageAnimation;
class PercentageSetter;

class PercentageBasedAnimation : public Animation {
public:
    // Connects the setters to the animation and initializes it. Calling it again re-initializes
    // without connecting the setters twice.
    void Initialize(const DurationCurve* settings, std::function<void()> onCompleted);
    void Animate() override;
    void Stop() override;
    // Every setter, in order.
    void Set(float percentage);

    // Authored.
    void SetPercentageAnimation(PercentageAnimation* animation) { _percentageAnimation = animation; }
    void SetSetters(std::vector<PercentageSetter*> setters) { _setters = std::move(setters); }

private:
    bool HasAnimation() const;

    PercentageAnimation* _percentageAnimation = nullptr;
    std::vector<PercentageSetter*> _setters;
};

}  // namespace Hatchvale
