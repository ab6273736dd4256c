#pragma once
// Holds the player still through a hatch or an evolution and lets go once the evolutions screen
// is closed. The pet's stages share it; the hold outlives nothing, so a stage that is destroyed
// mid-sequence stops listening to the screen.
#include <functional>

#include "game/core/InterfaceRef.h"

namespace Hatchvale {

class IEvolutionsScreen;

class PetRelease {
public:
    PetRelease() = default;
    ~PetRelease() { Stop(); }
    PetRelease(const PetRelease&) = delete;
    PetRelease& operator=(const PetRelease&) = delete;

    // Movement.Allow := false.
    static void Hold();
    // Calls `release` (and gives movement back) once when the screen raises Ended. Without a
    // screen there is nothing to wait for: that is logged, the answer is false and the caller
    // releases with Now().
    bool WaitForScreen(std::function<void()> release);
    // Runs the pending release at once.
    void Now() { Ended(); }
    void Stop();
    bool Waiting() const { return _screen.Alive(); }

private:
    void Ended();

    InterfaceRef<IEvolutionsScreen> _screen;
    std::function<void()> _release;
};

}  // namespace Hatchvale
