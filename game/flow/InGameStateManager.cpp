/*
 * Owns the three flow states and the machine that runs them, and forwards the scene's Start and
 * Update to that machine. Set-up has to come first; until then both calls do nothing and the map
 * is null.
 */
#include "game/flow/InGameStateManager.h"

#include "engine/scene/SceneObject.h"
#include "game/core/MonoServices.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"

namespace Hatchvale {

// Defined here because unique_ptr needs the complete state classes to delete them, and the header
// only forward declares them.
InGameStateManager::~InGameStateManager() = default;

void InGameStateManager::Initialization() {
    _builder = std::make_unique<LevelBuilderState>(GetScene(), _wait, _land);
    _builder->SetPools(_pools);
    _playing = std::make_unique<PlayingState>(*_builder);
    _report = std::make_unique<ReportState>();
    // The machine receives plain pointers to the states. It is declared after them in the class,
    // so it is destroyed before they are.
    _stateMachine = std::make_unique<StateMachine>(
        std::initializer_list<IState*>{_builder.get(), _playing.get(), _report.get()}, *_builder);
    MonoServices::RegisterAs<IMapInPlay>(this);
}

Map* InGameStateManager::MapInPlay() const { return _builder ? _builder->Map() : nullptr; }

void InGameStateManager::Start() {
    if (_stateMachine) _stateMachine->Begin();
}

void InGameStateManager::Update() {
    if (_stateMachine) _stateMachine->Tick();
}

}  // namespace Hatchvale
