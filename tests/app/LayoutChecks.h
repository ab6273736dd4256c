#pragma once
// What the layout tests check a frame's rectangles with: the screens players use, overlap and
// containment of rectangles, what a panel draws, the counters and buttons over the map, and the
// check of every fitted panel that shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentLibrary.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace layout_test {

using engine::Rect;

struct ScreenShape {
    const char* name;
    int width, height;
    engine::ScreenInsets insets;
};

// A phone held upright at the reference size, a tall phone at pixel ratio 3 with its notch and
// home bar, and the same phone turned on its side.
inline const ScreenShape SHAPES[] = {
    {"540x960", 540, 960, {}},
    {"1170x2532 with insets", 1170, 2532, {141, 0, 102, 0}},
    {"2532x1170", 2532, 1170, {0, 141, 63, 141}},
};

// The screen at that shape, the random numbers seeded and the shipped content loaded as the main
// assets; and the reference phone again, with no main assets, after the case.
void StartOn(const ScreenShape& shape, Hatchvale::Content::ContentLibrary& content);
void PutScreenBack();

// A case on one screen shape.
template <typename Param>
class OnScreenShape : public ::testing::TestWithParam<Param> {
protected:
    void TearDown() override { PutScreenBack(); }
};

// Whether the two overlap by more than a sliver, and whether `inner` lies inside `outer` give or
// take one.
bool Overlap(const Rect& a, const Rect& b);
bool Inside(const Rect& inner, const Rect& outer);
// "(x, y, width x height)"
std::string Describe(const Rect& r);
bool Within(const engine::SceneObject& object, const engine::SceneObject& ancestor);

// What a panel draws, its own face aside: each picture and label that shows.
using Pieces = std::vector<std::pair<Rect, const engine::SceneObject*>>;
Pieces Drawn(const engine::SceneObject& panel);

// The counters and buttons over the map: what marks itself for tags to keep off, outside the
// panels (the first steps' caption is a hint, not one of them).
Pieces Hud();

// Adds a fault, up to a dozen.
void Fault(std::vector<std::string>& faults, const std::string& where, const std::string& what);

// Every fitted panel that shows: inside the safe area, between its least and most size, what it
// draws inside it, no more than a third of it empty, and clear of the counters and buttons that
// stay in play beside it.
void CheckPanels(const std::function<std::string()>& where, std::vector<std::string>& faults);

// Whether a level is in play (not the report, which covers the whole screen while the map behind
// it is the one just finished).
bool Playing();

}  // namespace layout_test
