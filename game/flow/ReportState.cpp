#include "game/flow/ReportState.h"

#include "game/audio/Moments.h"
#include "game/core/IStateMachine.h"
#include "game/core/MonoServices.h"
#include "game/dragons/Dragons.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UI_Fader.h"
#include "game/persistence/SaveManager.h"
#include "game/player/Movement.h"

namespace Hatchvale {

ReportState::ReportState()
    : _movement(MonoServices::Get<Movement>()),
      _fader(MonoServices::Get<UI_Fader>()),
      _manager(MonoServices::Get<LevelManager>()) {}

// The order matters: the number is saved before the wipe so that it writes itself back, and the
// report reads the unlocked-this-level flags before they are cleared.
void ReportState::Begin(bool /*starting*/) {
    if (_manager) _manager->Increment();
    if (_movement) _movement->Allow(false);
    Moments::Feel(Moment::LevelComplete);
    OnBegin.Raise();
    if (Dragons* dragons = MonoServices::Get<Dragons>()) dragons->Reset();
    if (SaveManager* saves = MonoServices::Get<SaveManager>()) saves->Clear();
}

void ReportState::Continue() {
    if (_fader)
        _fader->FadeIn([this] { Next(); });
    else
        Next();
}

void ReportState::Next() {
    if (_states) _states->Set<LevelBuilderState>();
}

}  // namespace Hatchvale
