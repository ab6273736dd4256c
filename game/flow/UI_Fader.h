#pragma once
// The full-screen cover that hides a level while it is torn down and built. Covering and
// uncovering are two colour pairs played through one percentage animation.
#include <functional>

#include "game/core/MonoService.h"

namespace Hatchvale {

class ColorFromTo;
class DurationCurve;
class PercentageAnimation;
class PercentageBasedImageColorSetter;

class UI_Fader : public MonoService {
public:
    // The cover at its covering colour at once. A fade already running is left to run.
    void FadeInInstantly();
    // Covers the screen, then calls `onCompleted` (when given).
    void FadeIn(std::function<void()> onCompleted);
    // Uncovers the screen, then calls `onCompleted` (when given).
    void FadeOut(std::function<void()> onCompleted);

    // Authored; the animation and the setter are read at set-up.
    void SetPercentageAnimation(PercentageAnimation* percentage) { _percentage = percentage; }
    void SetSetter(PercentageBasedImageColorSetter* setter) { _setter = setter; }
    void SetFadeIn(const ColorFromTo* fadeIn) { _fadeIn = fadeIn; }
    void SetFadeOut(const ColorFromTo* fadeOut) { _fadeOut = fadeOut; }
    void SetDurationCurve(const DurationCurve* durationCurve) { _durationCurve = durationCurve; }

protected:
    void Initialization() override;
    void OnDestroy() override;

private:
    void Fade(const ColorFromTo* colors, std::function<void()> onCompleted);
    bool Ready() const;

    PercentageAnimation* _percentage = nullptr;
    PercentageBasedImageColorSetter* _setter = nullptr;
    const ColorFromTo* _fadeIn = nullptr;
    const ColorFromTo* _fadeOut = nullptr;
    const DurationCurve* _durationCurve = nullptr;
    bool _subscribed = false;
};

}  // namespace Hatchvale
