#pragma once
// The recipes of the settings and the developer's keys: the gear button of the heads-up display,
// the settings panel (sound and vibration switches, close; the game is paused while it is open;
// Escape and the back key open it when no other panel is open), and the keyboard director with
// the debug keys (F5 and F6 speed game time up and down by 0.2, F7 prints the game debugger's
// text on the window's overlay, F8 takes the scene's renderers away one by one) with the game
// debugger.
namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_Settings;
}

namespace Hatchvale::Content {

class ContentLibrary;

UI_Settings& BuildSettingsPanel(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent);
engine::SceneObject& BuildSettingsButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                                         UI_Settings& settings);
// The game debugger (a service) and the keyboard's actions, under `services`; its text is a
// hidden label under `screen`.
engine::SceneObject& BuildDebugKeys(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* services,
                                    engine::SceneObject* screen, UI_Settings& settings);

inline constexpr float DEBUG_TIME_STEP = 0.2f;

}  // namespace Hatchvale::Content
