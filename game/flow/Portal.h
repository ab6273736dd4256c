#pragma once
// The way out of a level: a harvester walking in raises the class-wide OnEntered (the flow ends
// the level), and is drawn into the portal's middle, shrinking away, while the report comes up.
// The one drawn in gets its size back when the portal goes with its map.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class KinematicBody;
class SceneObject;
}  // namespace engine

namespace Hatchvale {

class Portal : public engine::Component {
public:
    // Raised when a body that carries a Harvester enters any portal.
    static inline engine::Signal<> OnEntered;
    static constexpr float PULL = 0.6f;       // seconds to draw the harvester in
    static constexpr float SMALLEST = 0.05f;  // the harvester's size at the end of it

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnDestroy() override;

private:
    engine::Routine Pull(engine::KinematicBody* body);

    engine::Ref<engine::SceneObject> _pulled;
    engine::RoutineHandle _pulling{};
};

}  // namespace Hatchvale
