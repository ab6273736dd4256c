/*
 * Turns a moment of play into a camera shake and a vibration, and records the vibrations. Feel
 * looks up the preset that Shake stored earlier in the same run, then picks a vibrator by
 * StrengthOf. Presets and counts are arrays indexed by the moment's enum value, so a new Moment
 * needs a larger COUNT.
 */
#include "game/audio/Moments.h"

#include "game/audio/Haptics.h"
#include "game/core/MonoServices.h"
#include "game/player/DefaultCamera.h"

namespace Hatchvale {

Strength Moments::StrengthOf(Moment moment) {
    switch (moment) {
        case Moment::LandBought: return Strength::Light;
        case Moment::EggHatched:
        case Moment::ChestOpened: return Strength::Medium;
        case Moment::Evolved:
        case Moment::LevelComplete: return Strength::Heavy;
    }
    return Strength::Light;
}

const char* Moments::Name(Moment moment) {
    switch (moment) {
        case Moment::LandBought: return "land bought";
        case Moment::EggHatched: return "egg hatched";
        case Moment::Evolved: return "evolution";
        case Moment::ChestOpened: return "chest opened";
        case Moment::LevelComplete: return "level complete";
    }
    return "";
}

const char* Moments::Name(Strength strength) {
    switch (strength) {
        case Strength::Light: return "light";
        case Strength::Medium: return "medium";
        case Strength::Heavy: return "heavy";
    }
    return "";
}

void Moments::Feel(Moment moment) {
    const auto i = static_cast<std::size_t>(moment);
    Felts& run = *_run;
    // The shake comes before the Haptics check, so it plays even with vibration off. Without a
    // preset or a camera service it is skipped.
    if (const ShakePreset* preset = run.shakes[i])
        if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->Shake(*preset);
    if (!Haptics::Enabled()) return;
    const Strength strength = StrengthOf(moment);
    switch (strength) {
        case Strength::Light: Haptics::Vibrator<TinyVibrator>().Vibrate(); break;
        case Strength::Medium: Haptics::Vibrator<MediumVibrator>().Vibrate(); break;
        case Strength::Heavy: Haptics::Vibrator<LargeVibrator>().Vibrate(); break;
    }
    ++run.counts[i];
    // Once 1024 entries are kept, the 1025th vibration still raises its count but adds no entry.
    if (run.recorded.size() < KEPT) run.recorded.push_back({moment, strength});
}

void Moments::Shake(Moment moment, const ShakePreset* preset) {
    _run->shakes[static_cast<std::size_t>(moment)] = preset;
}

}  // namespace Hatchvale
