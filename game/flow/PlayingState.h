#pragma once
// The level in play: the cover lifts, the map ticks every frame, and a harvester walking into a
// portal ends the level. As a level's play first begins the camera tours over to the portal and
// back.
#include <string>

#include "game/core/IState.h"
#include "game/flow/LevelTime.h"

namespace Hatchvale {

class LevelBuilderState;

class PlayingState : public IState {
public:
    explicit PlayingState(LevelBuilderState& builder) : _builder(&builder) {}
    // The portals' signal is class-wide and outlives the flow: a state destroyed mid-play (the
    // scene torn down at exit) must not stay subscribed.
    ~PlayingState() override;

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override;
    void End() override;

    // The saved flag of a level whose tour has played.
    static std::string TourKey(int level);

    // The level's play so far, this start and the ones before.
    const LevelTime& PlayTime() const { return _time; }

private:
    void Transition();
    void ShowTheWayOut();

    LevelBuilderState* _builder;
    IStateMachine* _states = nullptr;
    LevelTime _time;
};

}  // namespace Hatchvale
