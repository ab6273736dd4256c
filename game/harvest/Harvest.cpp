/*
 * Awake wires the harvestable, its animation and the two states, Start begins the state machine
 * and Update ticks it. Each state is given the other's type as its transition, so the cycle
 * alternates between them, and both share the one _progression.
 */
#include "game/harvest/Harvest.h"

#include <cmath>
#include <typeindex>

#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/player/Movement.h"
#include "game/harvest/HarvestAnimation.h"
#include "game/harvest/HarvestSettings.h"
#include "game/harvest/Harvestable.h"

namespace Hatchvale {

void Harvest::Awake() {
    // Without these parts _states stays null, and Start and Update then do nothing.
    if (!_harvestable || !_animation || !_data) {
        Debugger::Logger<WarningLogger>().Log(
            "Harvest :: needs its harvestable, animation and harvest settings. Must Fix.", &Object());
        return;
    }
    _progression.Duration = _data->Duration;
    _animation->Initialize(_data->Health);
    _harvestable->Initialize(_resource, _animation, _data);
    _finishedState = std::make_unique<HarvestFinishedState>(std::type_index(typeid(HarvestGrowingState)), *_harvestable,
                                                            *_animation, _progression);
    _growingState = std::make_unique<HarvestGrowingState>(std::type_index(typeid(HarvestFinishedState)), _progression);
    // A harvestable does not grow back over the player standing on its spot.
    _growingState->SetBlocked([this] {
        const Movement* player = MonoServices::Get<Movement>();
        if (!player) return false;
        const engine::Vec3 a = player->GetTransform().Position(), b = GetTransform().Position();
        // Height is ignored: a player 0.5 off in x and 0.6 in z is about 0.78 away, under SPOT,
        // and holds the regrowth back.
        return std::hypot(a.x - b.x, a.z - b.z) < SPOT;
    });
    // The machine gets bare pointers; the states stay owned here and must outlive it.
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
