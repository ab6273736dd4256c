/*
 * Finds one SDL device that can rumble and plays fixed-strength rumbles on it. Open tries haptic
 * devices first and game controllers only when none of those will do, so at most one of the two
 * pointers is set, and Vibrate picks its SDL call by which one it is.
 */
#include "engine/platform/sdl/SdlHaptics.h"

#include <SDL.h>

namespace engine {

bool SdlHaptics::Open() {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        _subsystems |= SDL_INIT_HAPTIC;
        for (int i = 0; i < SDL_NumHaptics() && !_haptic; ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            if (!haptic) continue;
            // A device is kept only once its rumble is ready to play; otherwise it is closed and
            // the loop tries the next.
            if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
                _haptic = haptic;
            else
                SDL_HapticClose(haptic);
        }
    }
    if (!_haptic && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        _subsystems |= SDL_INIT_GAMECONTROLLER;
        for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i)
            if (SDL_IsGameController(i) == SDL_TRUE) _controller = SDL_GameControllerOpen(i);
    }
    SDL_ClearError();  // no device is the usual case, not a fault
    return HasDevice();
}

void SdlHaptics::Close() {
    if (_haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    if (_controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(_controller));
    _haptic = nullptr;
    _controller = nullptr;
    // Holds just the flags whose init succeeded, so each start is matched by one quit, after the
    // devices are closed.
    if (_subsystems) SDL_QuitSubSystem(_subsystems);
    _subsystems = 0;
}

void SdlHaptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    const auto length = static_cast<Uint32>(milliseconds);
    if (_haptic) {
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), STRENGTH, length);
    } else if (_controller) {
        // 0.75 * 65535 is 49151.25, cut to 49151 for both motors.
        const auto strength = static_cast<Uint16>(STRENGTH * 0xFFFF);
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(_controller), strength, strength, length);
    }
}

}  // namespace engine
