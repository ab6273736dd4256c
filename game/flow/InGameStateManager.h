#pragma once
// Runs the endless cycle of levels: build, play, report, build the next. The machine begins on
// the manager's first frame and is ticked every frame after.
#include <memory>
#include <utility>
#include <vector>

#include "game/core/MonoService.h"
#include "game/core/PoolWarm.h"
#include "game/core/StateMachine.h"
#include "game/map/IMapInPlay.h"

namespace Hatchvale {

class LevelBuilderState;
class PlayingState;
class ReportState;
class ResourceType;
class WaitTime;

class InGameStateManager : public MonoService, public IMapInPlay {
public:
    ~InGameStateManager() override;

    // The flow's state of class T (LevelBuilderState, PlayingState, ReportState); null before
    // set-up or for any other class.
    template <class T>
    T* State() const {
        return _stateMachine ? _stateMachine->State<T>() : nullptr;
    }
    // The state in play; null before the first frame.
    IState* Current() const { return _stateMachine ? _stateMachine->Current() : nullptr; }
    // The level builder's map.
    Map* MapInPlay() const override;

    // Authored; read at set-up. `wait` runs the level builder's delayed half; the balance of
    // `land` goes back to 0 at every build.
    void SetWait(WaitTime* wait) { _wait = wait; }
    void SetLand(const ResourceType* land) { _land = land; }
    // The pools the level builder fills before each level's play.
    void SetPools(std::vector<PoolWarm> pools) { _pools = std::move(pools); }

    void Start() override;
    void Update() override;

protected:
    void Initialization() override;

private:
    WaitTime* _wait = nullptr;
    const ResourceType* _land = nullptr;
    std::vector<PoolWarm> _pools;
    std::unique_ptr<LevelBuilderState> _builder;
    std::unique_ptr<PlayingState> _playing;
    std::unique_ptr<ReportState> _report;
    std::unique_ptr<StateMachine> _stateMachine;
};

}  // namespace Hatchvale
