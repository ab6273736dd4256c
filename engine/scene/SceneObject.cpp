/*
 * Ties an object's lifetime to a registry slot, taken at construction and given back last in the
 * destructor, and passes activity changes and new components on to the scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string_view name)
    : _scene(&scene), _name(&SharedName(name)), _transform(*this) {
    _slot = ObjectRegistry::Acquire(this);
}

SceneObject::~SceneObject() {
    // Cleared by hand so that components go while the slot is still held; left to member
    // destruction, they would outlive it.
    _components.clear();
    if (!_destroyed) ObjectRegistry::Kill(_slot);
    ObjectRegistry::Release(_slot);
}

SceneObject* SceneObject::Parent() const { return _transform.Parent() ? &_transform.Parent()->Object() : nullptr; }

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    _scene->OnActiveChanged(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t ticks, int typeId) {
    Component& c = *component;
    c._object = this;
    c._ticks = ticks;
    c._typeId = static_cast<std::int16_t>(typeId);
    _components.push_back(std::move(component));
    _scene->OnAttached(c);
}

}  // namespace engine
