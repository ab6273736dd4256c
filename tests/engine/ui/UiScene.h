#pragma once
// The least user-interface scene a test needs: a screen-space canvas on a headless scene, with a
// frame loop that reads the real input queue.
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "tests/kit/SceneFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiTests {

// Position is measured from the anchors to the pivot. When the anchors differ, size is added to
// the span between them instead of being the full size.
struct RectShape {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
};

class UiScene {
public:
    explicit UiScene(int width = 400, int height = 200, float scale = 1) {
        engine::Screen::Size(width, height);
        engine::SceneObject& root = scene.CreateObject("Canvas");
        root.AddComponent<engine::RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
        canvas->ScaleFactor(scale);
    }

    engine::RectTransform& Rect(const std::string& name, const RectShape& shape,
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scene.CreateObject(name, parent ? parent : &canvas->Object());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.Anchors(shape.anchorMin, shape.anchorMax);
        rect.Pivot(shape.pivot);
        rect.SizeDelta(shape.size);
        rect.AnchoredPosition(shape.position);
        return rect;
    }
    // A rectangle with an image that takes the pointer.
    engine::SceneObject& Target(const std::string& name, const RectShape& shape,
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = Rect(name, shape, parent).Object();
        object.AddComponent<engine::Image>();
        return object;
    }

    void Push(const engine::InputEvent& e) { engine::Input::Main().Push(e); }
    void Frame(float dt = 1.0f / 60) {
        engine::Input::Main().BeginFrame();
        kit::SceneFrame(scene, dt);
    }

    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    engine::Scene scene;
    // Owned by the scene, so it is valid only as long as the scene is.
    engine::Canvas* canvas = nullptr;
};

}  // namespace UiTests
