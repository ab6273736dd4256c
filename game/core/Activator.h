#pragma once
// Components that switch scene objects on and off, for owners that should not care which.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace Hatchvale {

class Activator : public engine::Component {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class SingleSceneObjectActivator : public Activator {
public:
    void Activate() override;
    void Deactivate() override;

    void SetObject(engine::SceneObject* object) { _object = object; }

private:
    void Show(bool shown);

    engine::SceneObject* _object = nullptr;  // authored
};

class MultipleSceneObjectActivator : public Activator {
public:
    void Activate() override;
    void Deactivate() override;

    void SetObjects(std::vector<engine::SceneObject*> objects) { _objects = std::move(objects); }

private:
    void Show(bool shown);

    std::vector<engine::SceneObject*> _objects;  // authored; switched in this order
};

}  // namespace Hatchvale
