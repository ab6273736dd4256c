#include "game/flow/PlayingState.h"

#include "engine/core/Time.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Portal.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_Fader.h"
#include "game/map/Map.h"
#include "game/persistence/IIncrementalNumber.h"
#include "game/persistence/PreferencesBoolPersistence.h"
#include "game/player/DefaultCamera.h"
#include "game/player/Movement.h"

namespace Hatchvale {

PlayingState::~PlayingState() { Portal::OnEntered.Unsubscribe(this, &PlayingState::Transition); }

void PlayingState::Begin(bool /*starting*/) {
    if (Movement* movement = MonoServices::Get<Movement>()) {
        movement->Enable();
        movement->Allow(true);
    }
    Portal::OnEntered.Subscribe(this, &PlayingState::Transition);
    if (const LevelManager* levels = MonoServices::Get<LevelManager>(); levels && levels->LevelNumber())
        _time.Begin(levels->LevelNumber()->Current());
    ShowTheWayOut();
    OnBegin.Raise();
    if (UI_Fader* fader = MonoServices::Get<UI_Fader>()) fader->FadeOut(nullptr);
}

std::string PlayingState::TourKey(int level) { return "Level_" + std::to_string(level) + "_Toured"; }

// The camera shows where the level ends at its first start only: the flag lives under the level's
// own key, so a relaunch starts over the player and the next level, after the wipe, tours again.
void PlayingState::ShowTheWayOut() {
    const LevelManager* levels = MonoServices::Get<LevelManager>();
    if (!levels || !levels->LevelNumber()) return;
    PreferencesBoolPersistence toured(TourKey(levels->LevelNumber()->Current()), false);
    if (toured.Load()) return;
    Map* map = _builder->Map();
    Portal* portal = map ? map->Object().GetComponentInChildren<Portal>(true) : nullptr;
    if (!portal) return;
    toured.Save(true);
    if (DefaultCamera* camera = MonoServices::Get<DefaultCamera>()) camera->Tour(portal->GetTransform().Position());
}

void PlayingState::Tick() {
    _time.Add(engine::Time::DeltaTime());
    if (Map* map = _builder->Map()) map->Tick();
}

void PlayingState::Transition() {
    if (_states) _states->Set<ReportState>();
}

void PlayingState::End() {
    // From now on a portal means nothing until the next level is in play.
    Portal::OnEntered.Unsubscribe(this, &PlayingState::Transition);
    _time.Save();
    // Also lets go of the joystick.
    if (Movement* movement = MonoServices::Get<Movement>()) movement->Allow(false);
    OnEnd.Raise();
}

}  // namespace Hatchvale
