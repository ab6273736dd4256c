#pragma once
// The game's title: the name and "Touch to play" on a band across the screen, on a canvas of its
// own over the screen's panels and under the fader.
namespace engine {
class Canvas;
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class UI_Title;
}

namespace Hatchvale::Content {

class ContentLibrary;

// `screen`: the counters and buttons, put away while the title shows.
UI_Title& BuildTitle(ContentLibrary& content, engine::Scene& scene, engine::SceneObject* parent,
                     engine::Canvas* screen);

}  // namespace Hatchvale::Content
