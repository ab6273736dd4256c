#pragma once
// Templates by name. Data assets name the recipes they need (a level names its map) as plain
// strings; the content layer registers its recipes here once at start-up and binds those names
// after the assets have loaded.
//
//   engine::TemplateLibrary& templates = engine::TemplateLibrary::Main();
//   templates.Add("Map_Level_01", [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {...});
//   const engine::Template* map = templates.Find("Map_Level_01");
//
// The library owns its templates; they keep their addresses for the life of the library, so a
// pointer found once may be kept. Names are unique: adding a name twice is refused.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/StringMap.h"
#include "engine/scene/Template.h"

namespace engine {

class TemplateLibrary {
public:
    TemplateLibrary() = default;
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // Makes and keeps a template of that name. Throws std::invalid_argument, naming it, when the
    // name is empty or already taken: a pointer handed out for the first would otherwise change
    // meaning behind its holder's back.
    const Template& Add(std::string name, Template::Recipe recipe);
    // The template of that name; nullptr when there is none. Allocates nothing.
    const Template* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t Count() const { return _templates.size(); }

    // The library the content layer registers the game's recipes in.
    static TemplateLibrary& Main();

private:
    StringMap<std::unique_ptr<Template>> _templates;
};

}  // namespace engine
