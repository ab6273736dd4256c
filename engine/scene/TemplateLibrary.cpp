/*
 * Keeps templates under unique names, refusing bad registrations before anything is stored.
 */
#include "engine/scene/TemplateLibrary.h"

#include <stdexcept>
#include <utility>

namespace engine {

const Template& TemplateLibrary::Add(std::string name, Template::Recipe recipe) {
    if (name.empty()) throw std::invalid_argument("a template needs a name");
    if (!recipe) throw std::invalid_argument("the template '" + name + "' has no recipe");
    if (_templates.contains(name)) throw std::invalid_argument("a template named '" + name + "' is already registered");
    // The name is copied here because the map key takes the original by move. `added` refers to
    // the heap object, so it stays valid when the pointer moves into the map.
    auto made = std::make_unique<Template>(name, std::move(recipe));
    const Template& added = *made;
    _templates.emplace(std::move(name), std::move(made));
    return added;
}

const Template* TemplateLibrary::Find(std::string_view name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : it->second.get();
}

TemplateLibrary& TemplateLibrary::Main() {
    static TemplateLibrary library;
    return library;
}

}  // namespace engine
