#pragma once
// The moments of play that the player feels: each vibrates at its own strength while vibration is
// on (none while it is off), and some shake the camera briefly. Every vibration sent is kept in a
// short list, which a run without a screen prints and tests read.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/RunLocal.h"

namespace Hatchvale {

class ShakePreset;

enum class Moment { LandBought, EggHatched, Evolved, ChestOpened, LevelComplete };
enum class Strength { Light, Medium, Heavy };

class Moments {
public:
    static constexpr std::size_t COUNT = 5;
    static constexpr std::size_t KEPT = 1024;  // vibrations kept in the list; later ones are only counted

    struct Felt {
        Moment moment;
        Strength strength;
    };

    Moments() = delete;

    static Strength StrengthOf(Moment moment);
    static const char* Name(Moment moment);
    static const char* Name(Strength strength);

    // Vibrates for `moment` (when vibration is on) and shakes the camera with its preset, if any.
    static void Feel(Moment moment);

    // Authored once per run: the camera shake of a moment (null for none).
    static void Shake(Moment moment, const ShakePreset* preset);

    // The vibrations sent since the last Restart, in order, and how many of each moment.
    static const std::vector<Felt>& Recorded() { return _run->recorded; }
    static int Count(Moment moment) { return _run->counts[static_cast<std::size_t>(moment)]; }
    // Forgets the list and the presets, as a run's end does.
    static void Restart() { _run.Forget(); }

private:
    struct Felts {
        std::vector<Felt> recorded;
        std::array<int, COUNT> counts{};
        std::array<const ShakePreset*, COUNT> shakes{};
    };
    static inline engine::RunLocal<Felts> _run;
};

}  // namespace Hatchvale
