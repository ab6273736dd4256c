#pragma once
// One entry of the evolutions screen: the baby slot and the adult slot of one evolution line.
#include "game/core/Poolable.h"

namespace Hatchvale {

class Dragon;
class DragonEvolution;
class UI_EvolutionPhase;

class UI_Evolution : public Poolable {
public:
    UI_Evolution() = default;

    void Initialize(const DragonEvolution& evolution);
    // Fills its parent.
    void Reset();
    bool Contains(const Dragon& dragon) const;
    // The slot holding `dragon`, or null with a warning.
    UI_EvolutionPhase* Get(const Dragon& dragon) const;
    UI_EvolutionPhase* Baby() const { return _baby; }
    UI_EvolutionPhase* Adult() const { return _adult; }

    // Authored.
    void SetBaby(UI_EvolutionPhase* baby) { _baby = baby; }
    void SetAdult(UI_EvolutionPhase* adult) { _adult = adult; }

private:
    UI_EvolutionPhase* _baby = nullptr;
    UI_EvolutionPhase* _adult = nullptr;
};

}  // namespace Hatchvale
