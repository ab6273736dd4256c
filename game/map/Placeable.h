#pragma once
// Marks an object that belongs to the land it stands on. Its object carries one collision volume
// of its own, so that the land's overlap query finds it exactly once.
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Hatchvale {

class Placeable : public engine::Component {
public:
    // Moves the object under `parent`, keeping where it stands in the world.
    void Place(engine::Transform& parent);
};

}  // namespace Hatchvale
