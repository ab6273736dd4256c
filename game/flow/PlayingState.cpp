#include "game/flow/PlayingState.h"

#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "game/map/Map.h"
#include "game/player/Movement.h"

namespace Hatchvale {

PlayingState::~PlayingState() { Portal::OnEntered.Unsubscribe(this, &PlayingState::Transition); }

void PlayingState::Begin(bool /*starting*/) {
    if (Movement* movement = MonoServices::Get<Movement>()) {
        movement->Enable();
        movement->Allow(true);
    }
    Portal::OnEntered.Subscribe(this, &PlayingState::Transition);
    OnBegin.Raise();
    if (UI_Fader* fader = MonoServices::Get<UI_Fader>()) fader->FadeOut(nullptr);
}

void PlayingState::Tick() {
    if (Map* map = _builder->Map()) map->Tick();
}

void PlayingState::Transition() {
    if (_states) _states->Set<ReportState>();
}

void PlayingState::End() {
    // From now on a portal means nothing until the next level is in play.
    Portal::OnEntered.Unsubscribe(this, &PlayingState::Transition);
    // Also lets go of the joystick.
    if (Movement* movement = MonoServices::Get<Movement>()) movement->Allow(false);
    OnEnd.Raise();
}

}  // namespace Hatchvale
