#pragma once
// Where the real level cycle stands, for tests that play the main scene.
#include "game/core/MonoServices.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"

namespace Hatchvale::Testing {

// Whether the cycle is in its playing state (not building a level, nor showing its report).
inline bool LevelPlaying() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    return flow && flow->Current() == flow->State<PlayingState>();
}

// The map the level builder made, or null.
inline Map* BuiltMap() {
    auto* flow = MonoServices::Get<InGameStateManager>();
    LevelBuilderState* builder = flow ? flow->State<LevelBuilderState>() : nullptr;
    return builder ? builder->Map() : nullptr;
}

}  // namespace Hatchvale::Testing
