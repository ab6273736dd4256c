#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenKeepOut.h"
#include "engine/ui/WorldPanel.h"
#include "tests/engine/ui/UiScene.h"

namespace UiTests {

// A price tag as a map builds one: a panel and its anchor under a land's locked state, seen by
// a camera over the land, kept on screen and clear of a counter.
struct TagRig {
    UiScene ui{400, 200};
    engine::SceneObject& lens = ui.scene.CreateObject("Camera");
    engine::Camera& camera = lens.AddComponent<engine::Camera>();
    engine::RectTransform& counter = ui.Rect("Counter", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 40}});
    engine::SceneObject& land = ui.scene.CreateObject("Land");
    engine::SceneObject& locked = ui.scene.CreateObject("Locked", &land);
    engine::SceneObject& anchor = ui.scene.CreateObject("Anchor", &locked);

    struct Tag {
        engine::SceneObject* object;
        engine::Canvas* canvas;
        engine::RectTransform* rect;
        engine::WorldPanel* panel;
    };
    // A bare tag has no rectangle, so only its point follows the target.
    Tag Add(const char* name, bool bare = false) {
        engine::SceneObject& object = ui.scene.CreateObject(name, &locked);
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.Mode(engine::RenderMode::WorldSpace);
        object.AddComponent<engine::CanvasScaler>().ReferenceResolution({200, 100});
        engine::RectTransform* rect = bare ? nullptr : &object.AddComponent<engine::RectTransform>();
        if (rect) rect->SizeDelta({40, 20});
        auto& panel = object.AddComponent<engine::WorldPanel>();
        panel.Target(&anchor);
        panel.ScreenOffset({0, 5});
        if (rect) panel.StayOnScreen(5, 10);
        return {&object, &canvas, rect, &panel};
    }

    TagRig() {
        counter.Object().AddComponent<engine::ScreenKeepOut>();
        land.GetTransform().Position({0, 0, 10});
        anchor.GetTransform().LocalPosition({0, 1, 0});
    }
};

}  // namespace UiTests
