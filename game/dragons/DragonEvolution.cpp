/*
 * Answers whether a kind belongs to a baby and adult pair, and finds the saved record of either
 * one through the Dragons service.
 */
#include "game/dragons/DragonEvolution.h"

#include "game/core/MonoServices.h"
#include "game/dragons/Dragons.h"

namespace Hatchvale {

bool DragonEvolution::Contains(const DragonType* type) const {
    // Null is refused first, since it would otherwise match a pair whose baby or adult is unset.
    return type && Settings && (Settings->Baby == type || Settings->Adult == type);
}

Dragon* DragonEvolution::GetBaby() const {
    Dragons* dragons = MonoServices::Get<Dragons>();
    // Gives null when either the service or the settings are absent, so callers must check.
    return dragons && Settings ? dragons->Get(Settings->Baby) : nullptr;
}

Dragon* DragonEvolution::GetAdult() const {
    Dragons* dragons = MonoServices::Get<Dragons>();
    return dragons && Settings ? dragons->Get(Settings->Adult) : nullptr;
}

}  // namespace Hatchvale
