#include "game/ui/UI_BackKey.h"

#include "engine/input/Input.h"

namespace Hatchvale {

void UI_BackKey::Add(std::function<bool()> open, std::function<void()> close) {
    _panels.push_back({std::move(open), std::move(close)});
}

void UI_BackKey::Hold(std::function<bool()> open) { _panels.push_back({std::move(open), {}}); }

void UI_BackKey::Press() {
    for (auto panel = _panels.rbegin(); panel != _panels.rend(); ++panel) {
        if (!panel->open || !panel->open()) continue;
        if (panel->close) panel->close();
        return;
    }
    if (_fallback) _fallback();
}

// Read on real frames: the settings stop scaled time, and the key must still close them.
void UI_BackKey::Update() {
    if (engine::Input::Main().GetKeyDown(engine::Key::Escape)) Press();
}

}  // namespace Hatchvale
