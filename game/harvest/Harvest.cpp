#include "game/harvest/Harvest.h"

#include <typeindex>

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/Harvestable.h"

namespace Hatchvale {

void Harvest::Awake() {
    if (!_harvestable || !_animation || !_data) {
        Debugger::Logger<WarningLogger>().Log(
            "Harvest :: needs its harvestable, animation and harvest settings. Must Fix.", &Object());
        return;
    }
    _progression.Duration = _data->Duration;
    _animation->Initialize(_data->Health);
    _harvestable->Initialize(_resource, _animation, _data);
    _finishedState = std::make_unique<HarvestFinishedState>(std::type_index(typeid(HarvestGrowingState)),
                                                            *_harvestable, *_animation, _progression);
    _growingState =
        std::make_unique<HarvestGrowingState>(std::type_index(typeid(HarvestFinishedState)), _progression);
    _states = std::make_unique<StateMachine>(std::initializer_list<IState*>{_growingState.get(), _finishedState.get()},
                                             *_finishedState);
}

void Harvest::Start() {
    if (!_states) return;
    _states->Begin();
    _animation->GrowInsta();
}

void Harvest::Update() {
    if (_states) _states->Tick();
}

}  // namespace Hatchvale
