/*
 * Hands the two stages of an evolution line to a baby slot and an adult slot, and later finds the
 * slot that holds a given dragon.
 */
#include "game/ui/UI_Evolution.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Debugger.h"
#include "game/dragons/DragonEvolution.h"
#include "game/ui/UI_EvolutionPhase.h"

namespace Hatchvale {

void UI_Evolution::Initialize(const DragonEvolution& evolution) {
    if (_baby) _baby->Initialize(evolution.GetBaby());
    if (_adult) _adult->Initialize(evolution.GetAdult());
}

void UI_Evolution::Reset() {
    if (auto* rect = Object().GetComponent<engine::RectTransform>()) {
        rect->OffsetMin({0, 0});
        rect->OffsetMax({0, 0});
    }
}

// Compares addresses, so only the very same Dragon object matches. Ask this first where a miss is
// expected, since Get logs a warning for one.
bool UI_Evolution::Contains(const Dragon& dragon) const {
    return (_baby && _baby->Dragon() == &dragon) || (_adult && _adult->Dragon() == &dragon);
}

UI_EvolutionPhase* UI_Evolution::Get(const Dragon& dragon) const {
    // The baby slot is tried first and wins if both hold the dragon.
    if (_baby && _baby->Dragon() == &dragon) return _baby;
    if (_adult && _adult->Dragon() == &dragon) return _adult;
    Debugger::Logger<WarningLogger>().Log("UI_EvolutionPhase Was Not Found. Returning Null. Must Fix.", &Object());
    return nullptr;
}

}  // namespace Hatchvale
