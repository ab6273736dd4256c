/*
 * Checks the conversion of a scaled UI rectangle to world space.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RectTransformExtensions.h"

using namespace engine;

namespace {

TEST(RectTransformExtensions, WorldRectStartsAtTheBottomLeftCornerAndScales) {
    Screen::Size(400, 200);
    Scene scene;
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    auto& area = scene.CreateObject("Area", &canvasObject);
    auto& rect = area.AddComponent<RectTransform>();
    rect.Anchors({0, 0}, {0, 0});
    rect.Pivot({0, 0});
    rect.SizeDelta({100, 50});
    rect.AnchoredPosition({20, 10});
    area.GetTransform().LocalScale({2, 2, 1});
    // Scaling by 2 turns 100 by 50 into 200 by 100, but the corner stays at (20, 10), since the
    // position is measured in the unscaled parent.
    Rect world = Hatchvale::RectTransformExtensions::GetWorldRect(rect);
    EXPECT_FLOAT_EQ(world.x, 20);
    EXPECT_FLOAT_EQ(world.y, 10);
    EXPECT_FLOAT_EQ(world.width, 200);
    EXPECT_FLOAT_EQ(world.height, 100);
    // The screen size is shared, so later tests would otherwise inherit 400 by 200.
    Screen::Size(540, 960);
}

}  // namespace
