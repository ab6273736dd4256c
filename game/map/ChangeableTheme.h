#pragma once
// Lays a level's theme over the environment parts of its object's tree. Only renderers drawn with
// the shared "Environment_01" material take the theme's texture, and they take it through one
// per-renderer override block, so the material itself (and everything else drawn with it) keeps
// its look.
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
}

namespace Hatchvale {

class Theme;

class ChangeableTheme : public engine::Component {
public:
    static constexpr const char* MATERIAL = "Environment_01";
    static constexpr const char* TEXTURE_PROPERTY = "_BaseMap";

    // Raised after a theme has been applied.
    engine::Signal<> OnUpdated;

    void UpdateTheme(const Theme* theme);

protected:
    // The renderers are the ones active when the component is created.
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace Hatchvale
