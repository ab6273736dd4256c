/*
 * Collects the renderers under its object once, then on each theme change hands the matching ones
 * a shared texture override and tells listeners. Awake has to run before UpdateTheme, which does
 * nothing while the list is empty.
 */
#include "game/map/ChangeableTheme.h"

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Debugger.h"
#include "game/map/Theme.h"

namespace Hatchvale {

void ChangeableTheme::Awake() {
    std::vector<engine::Renderer*> found;
    Object().GetComponentsInChildren(found, false);
    _renderers.clear();
    _renderers.reserve(found.size());
    for (engine::Renderer* renderer : found) _renderers.emplace_back(renderer);
}

void ChangeableTheme::UpdateTheme(const Theme* theme) {
    if (_renderers.empty()) return;
    if (!theme) {
        Debugger::Logger<WarningLogger>().Log("ChangeableTheme Was Given No Theme. Must Fix.", &Object());
        return;
    }
    static const int TEXTURE = engine::ShaderProperty::ToId(TEXTURE_PROPERTY);
    // One block for all of them: a map has hundreds of thousands of renderers at its largest.
    std::shared_ptr<engine::MaterialPropertyBlock> block;
    // A renderer destroyed since Awake comes back null from its reference and is passed over.
    for (const engine::Ref<engine::Renderer>& ref : _renderers) {
        engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        const engine::Material* material = renderer->SharedMaterial();
        if (!material || material->Name() != MATERIAL) continue;
        // Made at the first match, so a tree without the material allocates nothing.
        if (!block) {
            block = std::make_shared<engine::MaterialPropertyBlock>();
            block->SetTexture(TEXTURE, theme->Texture);
        }
        renderer->SharePropertyBlock(block);
    }
    // Raised even when no renderer matched, but not after the early returns above.
    OnUpdated.Raise();
}

}  // namespace Hatchvale
