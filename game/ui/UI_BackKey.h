#pragma once
// Escape, and a phone's back key, step back one screen: the topmost open panel closes; with none
// open, the settings open. A screen held rather than closed (the level's report, which only its
// continue button ends) takes the key and does nothing, so the settings never open over it.
// Panels are listed bottom first, in the order they are drawn.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Hatchvale {

class UI_BackKey : public engine::Component {
public:
    // A panel the key closes while `open` holds.
    void Add(std::function<bool()> open, std::function<void()> close);
    // A screen the key leaves alone while `open` holds.
    void Hold(std::function<bool()> open);
    // What the key does when nothing is open.
    void SetFallback(std::function<void()> fallback) { _fallback = std::move(fallback); }

    // One press of the key.
    void Press();

    void Update() override;

private:
    struct Panel {
        std::function<bool()> open;
        std::function<void()> close;  // empty: held
    };
    std::vector<Panel> _panels;
    std::function<void()> _fallback;
};

}  // namespace Hatchvale
