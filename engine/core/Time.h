#pragma once
// The frame clocks. The frame loop advances them; everything else only reads them.
// Scaled time follows the global time scale; unscaled time is real (or, headless, fixed) time.
namespace engine {

class Time {
public:
    // Scaled time of this frame; inside a fixed step, the fixed step.
    static float DeltaTime() { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }  // real, this frame
    static float FixedDeltaTime() { return _fixedDeltaTime; }        // one physics step
    static void FixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }
    static float TimeScale() { return _timeScale; }
    static void TimeScale(float scale) { _timeScale = scale; }
    static double Now() { return _time; }                  // scaled seconds since start
    static double UnscaledNow() { return _unscaledTime; }  // unscaled seconds since start
    static long long FrameCount() { return _frameCount; }
    static bool InFixedStep() { return _inFixedStep; }

    // Frame loop only.
    static void Reset();
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }
    static constexpr float MAXIMUM_DELTA = 1.0f / 3.0f;  // a long stall does not become a huge step

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _timeScale = 1;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline long long _frameCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
