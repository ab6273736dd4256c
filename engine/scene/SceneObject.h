#pragma once
// A named object of the scene with a transform and components. The scene owns every object;
// parents do not own their children in memory.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/SharedName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Template;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string_view name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    HATCHVALE_SMALL_BLOCKS

    const std::string& Name() const { return *_name; }
    void Name(std::string_view name) { _name = &SharedName(name); }
    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneObject* Parent() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy && !_destroyed && !_prototype; }
    void SetActive(bool active);
    bool Destroyed() const { return _destroyed; }
    bool IsPrototype() const { return _prototype; }
    std::uint32_t Slot() const { return _slot; }
    // Grows whenever the tree under this object, itself included, changes shape (see
    // Scene::TreeVersion), so a keeper of lists about one subtree ignores changes elsewhere.
    std::uint64_t TreeVersion() const { return _treeVersion; }
    // The template this object's tree was built from (set on the root of every instance).
    const Template* SourceTemplate() const { return _template; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), TicksOf<T>(), component_type::Of<T>());
        return ref;
    }

    // First component that is a T (derived classes and interfaces included), in component order.
    // Kept out of line: inlined into a caller that uses the result at once, the compiler's
    // null-dereference check would see the not-found path as a certain null.
    template <class T>
    [[gnu::noinline]] T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    // Depth-first over this object and its descendants, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy() && !_prototype) return nullptr;
        if (_destroyed) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (_destroyed || (!includeInactive && !ActiveInHierarchy() && !_prototype)) return;
        GetComponents(out);
        for (Transform* child : _transform.Children()) child->Object().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    const small_blocks::Vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    static constexpr std::uint8_t TicksOf() {
        std::uint8_t ticks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) ticks |= TICK_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) ticks |= TICK_LATE_UPDATE;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) ticks |= TICK_FIXED_UPDATE;
        return ticks;
    }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, std::uint8_t ticks, int typeId);

    Scene* _scene;
    const std::string* _name;  // shared with every object of that name (SharedName.h)
    Transform _transform;
    small_blocks::Vector<std::unique_ptr<Component>> _components;
    const Template* _template = nullptr;
    std::uint32_t _slot = 0;
    std::uint64_t _treeVersion = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _prototype = false;
    bool _tornDown = false;
    bool _freeing = false;  // in the subtree being freed
};

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
