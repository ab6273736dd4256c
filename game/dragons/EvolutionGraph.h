#pragma once
// Which dragon kinds belong together: one line per DragonEvolutionSettings asset of a folder, in
// the folder's order. Built once and kept for the run.
#include <optional>
#include <string>
#include <vector>

#include "game/dragons/DragonEvolution.h"
#include "game/dragons/DragonEvolutionSettings.h"
#include "game/dragons/DragonType.h"
#include "game/persistence/ResourcesDatabase.h"

namespace Hatchvale {

class EvolutionGraph {
public:
    // No lines (a registry before its set-up).
    EvolutionGraph() = default;
    explicit EvolutionGraph(const std::string& folder);

    const std::vector<DragonEvolution>& Evolutions() const { return _evolutions; }
    // The first line whose baby or adult is `type`; null, logged, when there is none.
    const DragonEvolution* Get(const DragonType* type) const;

private:
    std::optional<ResourcesDatabase<DragonEvolutionSettings>> _database;
    std::vector<DragonEvolution> _evolutions;
};

}  // namespace Hatchvale
