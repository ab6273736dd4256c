/*
 * Builds the processor on waking; without a list, ticks do nothing.
 */
#include "game/debug/KeyboardDirector.h"

#include "game/debug/KeyboardActions.h"

namespace Hatchvale {

void KeyboardDirector::Awake() {
    if (_actions) _processor.emplace(_actions->Get());
}

}  // namespace Hatchvale
