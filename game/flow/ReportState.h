#pragma once
// The end of a level: the level number moves on, the report shows, and the saved progress of the
// finished level is wiped. The report's continue covers the screen and builds the next level.
#include "game/core/IState.h"

namespace Hatchvale {

class LevelManager;
class Movement;
class UI_Fader;

class ReportState : public IState {
public:
    // Looks up the movement, the fader and the level manager, which live for the whole run.
    ReportState();

    // Covers the screen, then moves on to the next level.
    void Continue();

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override {}
    void End() override { OnEnd.Raise(); }

private:
    void Next();

    IStateMachine* _states = nullptr;
    Movement* _movement;
    UI_Fader* _fader;
    LevelManager* _manager;
};

}  // namespace Hatchvale
