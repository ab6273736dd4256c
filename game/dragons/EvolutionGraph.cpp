/*
 * Builds the lines once in the constructor and answers lookups by scanning them in order.
 */
#include "game/dragons/EvolutionGraph.h"

#include "game/core/Debugger.h"

namespace Hatchvale {

EvolutionGraph::EvolutionGraph(const std::string& folder) : _database(folder) {
    _evolutions.reserve(_database->Data.size());
    for (const DragonEvolutionSettings* settings : _database->Data) {
        // A half-filled line is only reported: it is still added and can be found by the kind it
        // does have.
        if (!settings->Baby || !settings->Adult)
            Debugger::Logger<WarningLogger>().Log("Evolution Adult or Child unassigned :: " + settings->Name() +
                                                  ". Must Fix.");
        _evolutions.emplace_back(settings);
    }
}

const DragonEvolution* EvolutionGraph::Get(const DragonType* type) const {
    // A null kind matches no line and so ends in the warning.
    for (const DragonEvolution& evolution : _evolutions)
        if (evolution.Contains(type)) return &evolution;
    Debugger::Logger<WarningLogger>().Log("Dragon Evolution Doesn't Exist. Must Fix. Returning Null.");
    return nullptr;
}

}  // namespace Hatchvale
