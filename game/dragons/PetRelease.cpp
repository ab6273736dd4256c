/*
 * Blocks the player's movement and gives it back when the screen raises Ended or Now is called.
 * WaitForScreen stores a callback and subscribes; Ended unsubscribes, runs the callback and then
 * allows movement, while Stop only unsubscribes.
 */
#include "game/dragons/PetRelease.h"

#include <utility>

#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/dragons/IEvolutionsScreen.h"
#include "game/player/Movement.h"

namespace Hatchvale {

void PetRelease::Hold() {
    if (Movement* movement = MonoServices::Get<Movement>()) movement->Allow(false);
}

bool PetRelease::WaitForScreen(std::function<void()> release) {
    Stop();
    // Stored before the screen is looked up, so Now() still has it to run after a false answer.
    _release = std::move(release);
    IEvolutionsScreen* screen = MonoServices::Get<IEvolutionsScreen>();
    if (!screen) {
        Debugger::Logger<WarningLogger>().Log("PetRelease :: there is no evolutions screen to wait for. Must Fix.");
        return false;
    }
    _screen.Reset(screen);
    screen->Ended().Subscribe(this, &PetRelease::Ended);
    return true;
}

void PetRelease::Stop() {
    if (IEvolutionsScreen* screen = _screen.Get()) screen->Ended().Unsubscribe(this, &PetRelease::Ended);
    _screen.Reset();
}

void PetRelease::Ended() {
    Stop();
    // Moved out and cleared before the call, so a callback that starts a new wait keeps its new
    // release.
    std::function<void()> release = std::move(_release);
    _release = nullptr;
    if (release) release();
    if (Movement* movement = MonoServices::Get<Movement>()) movement->Allow(true);
}

}  // namespace Hatchvale
