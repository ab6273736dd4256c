#include "game/flow/InGameStateManager.h"

#include "engine/scene/SceneObject.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"

namespace Hatchvale {

InGameStateManager::~InGameStateManager() = default;

void InGameStateManager::Initialization() {
    _builder = std::make_unique<LevelBuilderState>(GetScene(), _wait, _land);
    _builder->SetPools(_pools);
    _playing = std::make_unique<PlayingState>(*_builder);
    _report = std::make_unique<ReportState>();
    _stateMachine = std::make_unique<StateMachine>(
        std::initializer_list<IState*>{_builder.get(), _playing.get(), _report.get()}, *_builder);
}

void InGameStateManager::Start() {
    if (_stateMachine) _stateMachine->Begin();
}

void InGameStateManager::Update() {
    if (_stateMachine) _stateMachine->Tick();
}

}  // namespace Hatchvale
