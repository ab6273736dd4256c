#pragma once
// A land that is open: its unlocked look, and the objects standing on it started and ticked.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ISaveableState.h"

namespace Hatchvale {

class IInitializableByLand;
class ILand;
class LandUnlocked;

class LandUnlockedState : public engine::Component, public ISaveableState {
public:
    static inline const std::string NAME = "_Land_Unlocked_State";

    // Hides the look and initializes the objects on the land; runs at map build for every land.
    void Initialize(ILand& land);

    void Set(IStateMachine& states) override { _states = &states; }
    // `starting`: the land was already unlocked when the level was built, so no pop-up.
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;
    const std::string& Name() const override { return NAME; }
    bool Saveable() const override { return true; }
    bool Loadable() override { return true; }

    const std::vector<IInitializableByLand*>& Initializables() const { return _initializables; }

    // Authored.
    void SetUnlocked(LandUnlocked* unlocked) { _unlocked = unlocked; }

private:
    LandUnlocked* _unlocked = nullptr;
    IStateMachine* _states = nullptr;
    ILand* _land = nullptr;
    std::vector<IInitializableByLand*> _initializables;
};

}  // namespace Hatchvale
