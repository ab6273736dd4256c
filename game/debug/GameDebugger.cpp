/*
 * Walks a cursor through a list of renderers that is filled once, so renderers created after the
 * first RemoveMaterials() call stay on. The key object's active state follows the stored flag,
 * whichever of SetKeys and KeysEnabled is called first.
 */
#include "game/debug/GameDebugger.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Hatchvale {

void GameDebugger::Clear() {
    if (_text) _text->Value("");
}

void GameDebugger::RemoveMaterials() {
    if (!_found) {
        std::vector<engine::Renderer*> found;
        GetScene().FindAllActive(found);
        _renderers.assign(found.begin(), found.end());
        _found = true;
        return;
    }
    if (_index >= static_cast<int>(_renderers.size())) return;
    engine::Renderer* renderer = _renderers[static_cast<std::size_t>(_index)].Get();
    // The cursor moves on even when the weak reference has gone empty, so a vanished renderer uses
    // up one call and is counted by Removed().
    ++_index;
    if (renderer) renderer->Enabled(false);
}

void GameDebugger::SetKeys(engine::SceneObject* keys) {
    _keys = keys;
    if (_keys) _keys->SetActive(_keysEnabled);
}

void GameDebugger::KeysEnabled(bool enabled) {
    _keysEnabled = enabled;
    if (_keys) _keys->SetActive(enabled);
    if (!enabled) Printing(false);
}

}  // namespace Hatchvale
