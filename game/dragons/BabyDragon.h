#pragma once
// The small stage of a pet: it roams its land while its store fills, runs to the player who comes
// by and hops next to them while the store is handed over, walks home to rest when the store is
// full, and roars for the camera when it hatches. Driven by its pet's small state; everything it
// needs is made once, in Initialize.
#include <memory>

#include "game/dragons/DragonStage.h"

namespace Hatchvale {

class DragonEvolutionState;
class GoToHarvesterState;
class HarvesterDetector;
class ILand;
class IResourceParticlePlayer;
class ReturnToNestState;
class RunAroundState;
class WaitForHarvesterState;
class WaitInNestState;

class BabyDragon : public DragonStage {
public:
    BabyDragon();
    ~BabyDragon() override;

    void Initialize(HarvesterDetector* detector, Nest* nest, IResourceParticlePlayer* player, ILand& land);
    // Hands the store to the nest and starts roaming.
    void Begin();
    void Evolve();

private:
    std::unique_ptr<RunAroundState> _runAround;
    std::unique_ptr<WaitForHarvesterState> _waitForHarvester;
    std::unique_ptr<GoToHarvesterState> _goToHarvester;
    std::unique_ptr<ReturnToNestState> _returnToNest;
    std::unique_ptr<WaitInNestState> _waitInNest;
    std::unique_ptr<DragonEvolutionState> _evolution;
};

}  // namespace Hatchvale
