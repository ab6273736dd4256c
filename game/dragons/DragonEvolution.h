#pragma once
// One evolution line of the graph, over its authored settings.
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"

namespace Hatchvale {

class Dragon;

class DragonEvolution {
public:
    explicit DragonEvolution(const DragonEvolutionSettings* settings) : Settings(settings) {}

    const DragonEvolutionSettings* Settings;

    // Whether `type` is this line's baby or adult. No kind (null) belongs to any line, also not
    // to one whose baby or adult was left unassigned.
    bool Contains(const DragonType* type) const;
    // The records of the two kinds, from the Dragons registry; null when there is none.
    Dragon* GetBaby() const;
    Dragon* GetAdult() const;
};

}  // namespace Hatchvale
