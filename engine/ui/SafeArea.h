#pragma once
// Keeps a rectangle over the screen's safe area: stretched over its parent (a screen-space
// canvas's root, which covers the whole screen) with each edge moved in by the screen's inset on
// that side. What hangs below it (counters, buttons, hints) stays clear of a notch, rounded
// corners and a home bar, on any screen and after any turn of the device.
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class SafeArea : public Component {
public:
    // Moves the edges now for the screen as it is; also runs every frame, before the late tick
    // that lays out and places what reads these rectangles.
    void Apply();
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    RectTransform* _rect = nullptr;
    // What the edges were last worked out for.
    ScreenInsets _insets{};
    int _width = 0, _height = 0;
    float _scale = 0;
};

}  // namespace engine
