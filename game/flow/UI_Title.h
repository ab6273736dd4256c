#pragma once
// The game's title, over the map of the player's level as a run begins: the name and "Touch to
// play". A touch (down and up again) takes it away; a player coming back to a level already under
// way sees it for a moment only, and it goes by itself. Play waits behind it: the level's build
// hands over to play only once the title has gone, so the camera's tour, the day's key and
// whatever else greets a start come after it, in that order. It shows once a run, and only where
// it is offered: runs that nobody watches (headless, the autoplayer, replays) never offer it.
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class UI_Title : public engine::Component {
public:
    static constexpr float MOMENT = 0.8f;  // seconds a returning player sees it
    static constexpr float PULSE = 1.4f;   // seconds of one beat of the prompt

    // The title of the scene in play, or null.
    static UI_Title* Current() { return _current; }

    // Authored: what shows (a child, hidden until then) and the prompt that pulses.
    void SetVisuals(engine::SceneObject* visuals);
    void SetPrompt(engine::Text* prompt) { _prompt = prompt; }
    // The screen of counters and buttons, put away while the title shows (the tags and panels in
    // the world are too).
    void SetScreen(engine::Canvas* screen) { _screen = screen; }
    // Whether this run shows it; off unless the front end offers it.
    void Offer(bool offered) { _offered = offered; }
    // It is offered and has not shown yet this run.
    bool Holds() const { return _offered && !_shown; }
    // Shows it over the built level; `go` begins play when it has gone. `underWay`: the player
    // comes back to a level already begun.
    void Show(bool underWay, std::function<void()> go);
    bool Showing() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Go();

    static inline UI_Title* _current = nullptr;
    engine::SceneObject* _visuals = nullptr;
    engine::Text* _prompt = nullptr;
    engine::Canvas* _screen = nullptr;
    std::function<void()> _go;
    bool _offered = false;
    bool _shown = false;
    bool _underWay = false;
    bool _pressed = false;  // a press began while it showed
    float _time = 0;        // unscaled seconds shown
};

}  // namespace Hatchvale
