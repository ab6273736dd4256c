#pragma once
// Gives a rectangle another place on a screen held sideways: the anchors, pivot, size and
// position it was authored with hold while the screen is taller than wide, and the landscape
// ones while it is wider, switched as the screen turns. (A caption that spans the bottom of a
// phone held upright would take the middle of one turned on its side, over the map.)
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 position{};
};

class LandscapeLayout : public Component {
public:
    void Landscape(const RectPlacement& placement) {
        _landscape = placement;
        _applied = Applied::None;
    }
    // Switches the rectangle now for the screen as it is; also runs every frame.
    void Apply();
    void Awake() override;
    void Update() override { Apply(); }

private:
    enum class Applied { None, Portrait, Landscape };
    RectTransform* _rect = nullptr;
    RectPlacement _portrait{};
    RectPlacement _landscape{};
    Applied _applied = Applied::None;
};

}  // namespace engine
