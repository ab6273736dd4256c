#pragma once
// The one way a recipe joins the content library's templates.
#include <string>
#include <utility>

#include "content/ContentLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
class Scene;
}

namespace Hatchvale::Content {

// Registers `build(content, scene, parent, arguments...)` as the recipe of the template `name`.
// The arguments are kept by value, so a string literal or a small struct may be passed.
template <class Build, class... Arguments>
void AddRecipe(ContentLibrary& content, std::string name, Build build, Arguments... arguments) {
    ContentLibrary* library = &content;
    content.Templates().Add(
        std::move(name),
        [library, build, arguments...](engine::Scene& scene, engine::SceneObject* parent) -> engine::SceneObject& {
            return build(*library, scene, parent, arguments...);
        });
}

}  // namespace Hatchvale::Content
