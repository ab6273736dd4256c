#pragma once
// A template is a named recipe that builds a tree of scene objects. Its prototype is one build of
// the recipe kept out of play (never awake, never active), which callers read for authored values
// and pass around as "the template"; instantiating runs the recipe again.
#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {

class Scene;
class SceneObject;

class Template {
public:
    // The recipe creates the root under `parent` (may be null) and returns it.
    using Recipe = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;

    Template(std::string name, Recipe recipe) : _name(std::move(name)), _recipe(std::move(recipe)) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return _name; }
    // Built on first use in the active scene, and again if that scene has gone.
    SceneObject& Prototype() const;
    template <class T>
    T* PrototypeComponent() const;

private:
    friend class Scene;
    std::string _name;
    Recipe _recipe;
    mutable Ref<SceneObject> _prototype;
};

}  // namespace engine
