#pragma once
// Builds the current level behind the cover: the previous map goes, the current level's map is
// created, and a moment later it is themed, laid out and begun, and play starts.
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/IState.h"
#include "game/core/PoolWarm.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {

class Map;
class ResourceType;
class WaitTime;

class LevelBuilderState : public IState {
public:
    // How long the fresh map stands before it is built: its objects wake in between.
    static constexpr float WAIT = 0.04f;

    // `wait` runs the delayed half of the build; the balance of `type` goes back to 0 at every
    // build.
    LevelBuilderState(engine::Scene& scene, WaitTime* wait, const ResourceType* type);

    // Authored: the pools filled at every build, behind the cover, before play starts.
    void SetPools(std::vector<PoolWarm> pools) { _pools = std::move(pools); }

    // The map of the level being built or played; null before the first build.
    Hatchvale::Map* Map() const;

    void Set(IStateMachine& states) override { _states = &states; }
    void Begin(bool starting) override;
    void Tick() override {}
    void End() override { OnEnd.Raise(); }

private:
    void Bruh();

    engine::Scene* _scene;
    WaitTime* _wait;
    const ResourceType* _type;
    IStateMachine* _states = nullptr;
    engine::Ref<engine::SceneObject> _root;
    Hatchvale::Map* _map = nullptr;
    std::vector<PoolWarm> _pools;
};

}  // namespace Hatchvale
