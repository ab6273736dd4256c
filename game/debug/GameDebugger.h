#pragma once
// The developer's on-screen aid: a text any code may print to (shown on the window's overlay
// while Printing), and a switch that takes the scene's renderers away one by one to find what costs
// drawing time.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoService.h"

namespace engine {
class Renderer;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class GameDebugger : public MonoService {
public:
    engine::Text* Text() const { return _text; }
    void Clear();
    // The first call collects every renderer of the scene; each later call takes the next one
    // away (the engine destroys objects, not single components, so it is switched off for good).
    void RemoveMaterials();
    int Removed() const { return _index; }
    int Collected() const { return static_cast<int>(_renderers.size()); }

    // Whether the window shows the text on its overlay.
    bool Printing() const { return _printing; }
    void Printing(bool printing) { _printing = printing; }

    // The debugging keys (F5-F8) answer only when a developer asks for them: a player's F8 would
    // take renderers away with no undo. Off until switched on.
    void KeysEnabled(bool enabled);
    bool KeysEnabled() const { return _keysEnabled; }

    // Authored.
    void SetText(engine::Text* text) { _text = text; }
    void SetKeys(engine::SceneObject* keys);

protected:
    void Initialization() override {}

private:
    engine::Text* _text = nullptr;
    bool _found = false;
    int _index = 0;
    // Weak: a renderer collected earlier may have gone with its map since.
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _printing = false;
    bool _keysEnabled = false;
    engine::SceneObject* _keys = nullptr;
};

}  // namespace Hatchvale
