#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// The draw order the canvases must come in, worked out from scratch: enabled ones only, by
// sorting order, then by creation.
struct Made {
    Canvas* canvas;
    int created;
};

std::vector<Canvas*> Expected(const std::vector<Made>& made) {
    std::vector<Made> enabled;
    for (const Made& m : made)
        if (m.canvas && m.canvas->IsActiveAndEnabled()) enabled.push_back(m);
    std::stable_sort(enabled.begin(), enabled.end(), [](const Made& a, const Made& b) {
        return a.canvas->SortingOrder() != b.canvas->SortingOrder()
                   ? a.canvas->SortingOrder() < b.canvas->SortingOrder()
                   : a.created < b.created;
    });
    std::vector<Canvas*> order;
    for (const Made& m : enabled) order.push_back(m.canvas);
    return order;
}

// Many canvases disabled, re-enabled, re-sorted and destroyed in a scrambled order, then the rest
// destroyed first made first (the order a map's lands leave in): the registry lists exactly the
// enabled canvases in draw order whenever it is read.
TEST(CanvasOrder, StaysInDrawOrderThroughEnablesDisablesSortsAndDestroys) {
    Scene scene;
    std::vector<Made> made;
    for (int i = 0; i < 300; ++i) {
        SceneObject& object = scene.CreateObject("Canvas" + std::to_string(i));
        object.AddComponent<RectTransform>();
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SortingOrder(i % 7 == 0 ? 2 : i % 5 == 0 ? -1 : 0);
        made.push_back({&canvas, i});
    }
    ASSERT_EQ(Canvas::EnabledCanvases(), Expected(made));

    std::uint32_t random = 12345;
    auto next = [&random](std::size_t bound) {
        random = random * 1664525u + 1013904223u;
        return static_cast<std::size_t>(random >> 8) % bound;
    };
    for (int step = 0; step < 400; ++step) {
        Made& m = made[next(made.size())];
        if (!m.canvas) continue;
        switch (next(4)) {
            case 0: m.canvas->Enabled(!m.canvas->Enabled()); break;
            case 1: m.canvas->Object().SetActive(!m.canvas->Object().ActiveSelf()); break;
            case 2: m.canvas->SortingOrder(static_cast<int>(next(5)) - 2); break;
            default:
                scene.Destroy(m.canvas->Object());
                scene.EndOfFrame();
                m.canvas = nullptr;
        }
        // Read only now and then: holes left between reads must not disturb the order.
        if (step % 3 == 0) {
            ASSERT_EQ(Canvas::EnabledCanvases(), Expected(made)) << "after step " << step;
        }
    }
    for (Made& m : made)
        if (m.canvas) {
            scene.Destroy(m.canvas->Object());
            m.canvas = nullptr;
        }
    scene.EndOfFrame();
    EXPECT_TRUE(Canvas::EnabledCanvases().empty());
}

}  // namespace
