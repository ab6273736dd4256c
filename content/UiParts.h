#pragma once
// Small pieces the screens of chests, upgrades and settings are made of: rectangles, pictures,
// labels and the game's pressable button.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class PanelFit;
class RectTransform;
class Scene;
class SceneObject;
}  // namespace engine

namespace Hatchvale {
class DeltaTime;
class UI_Button;
}  // namespace Hatchvale

namespace Hatchvale::Content {

class ContentLibrary;

inline constexpr engine::Rgba UI_WHITE{1, 1, 1, 1};
inline constexpr engine::Rgba UI_SHADE{0.04f, 0.06f, 0.1f, 0.9f};
inline constexpr engine::Rgba UI_PANEL{0.1f, 0.12f, 0.16f, 1};
inline constexpr engine::Rgba UI_GOLD{1, 0.93f, 0.6f, 1};
// Where the report's two columns stand across the safe area of a screen held sideways.
inline constexpr float REPORT_LEFT = 0.26f;
inline constexpr float REPORT_RIGHT = 0.74f;
// Held upright, the report is one column as tall as what it holds, in the middle of the safe area:
// a tall phone's extra height goes above and below it, not into gaps between its pieces. A piece
// whose middle stands `centre` below the column's top is this far from the safe area's middle.
inline constexpr float REPORT_COLUMN = 780;
constexpr engine::Vec2 ReportRow(float centre) { return {0, REPORT_COLUMN / 2 - centre}; }
// Sideways, the dragons' grid (its cells at their smallest, 172 units high) and the note under it
// stand together in the middle of the right column.
inline constexpr float REPORT_GRID_SIDEWAYS = 48;
inline constexpr float REPORT_NOTE_SIDEWAYS = -94;
inline constexpr engine::Rgba UI_GREEN{0.35f, 0.75f, 0.35f, 1};

engine::RectTransform& UiRect(engine::SceneObject& object, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                              engine::Vec2 size, engine::Vec2 position = {});
// A rectangle that covers its parent.
engine::RectTransform& UiFill(engine::SceneObject& object);
engine::Image& UiPicture(engine::SceneObject& object, std::string_view sprite, engine::Rgba color = UI_WHITE,
                         bool raycast = false);
engine::Text& UiLabel(engine::SceneObject& object, std::string_view value, int size, engine::Rgba color = UI_WHITE,
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// A rectangle over the screen's safe area, under a `parent` that covers the whole screen: what
// stands in it stays clear of a notch, rounded corners and a home bar.
engine::SceneObject& UiSafeRoom(engine::Scene& scene, engine::SceneObject& parent);
// The safe-area rectangle made under `parent`, or `parent` itself where it has none.
engine::SceneObject& UiSafeRoomOf(engine::SceneObject& parent);
// Sizes `panel` from what it holds: `around` beyond its list (engine::PanelFit::List), at least
// `least` and at most `most`, and inside its parent less a small margin.
engine::PanelFit& UiFitPanel(engine::SceneObject& panel, engine::Vec2 around, engine::Vec2 least, engine::Vec2 most);
// A button with a face of `sprite` in `color` and an optional caption, pressed down and up along
// the game's press curve on `clock` (the unscaled clock for anything used while the game is
// paused), with the press sound. Tags and arrows over the world keep clear of it while it shows.
UI_Button& UiButton(ContentLibrary& content, engine::Scene& scene, engine::SceneObject& parent, const char* name,
                    engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, std::string_view sprite,
                    engine::Rgba color, std::string_view caption, const DeltaTime* clock);

}  // namespace Hatchvale::Content
