/*
 * Drives an EventSystem with made-up touch and mouse input and checks which object it picks and
 * what that object is told. Input is pushed into a UiScene and takes effect when a frame runs;
 * Recorder components then write the events they get into the fixture's one log, which the tests
 * compare whole, order included. Raycasts are also asked directly, without input. The last test
 * follows a click on into a Toggle, its checkmark and its change event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UiTests::RectShape;
using UiTests::UiScene;

namespace {

// Writes every event it receives into a shared log, prefixed with its object's name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }

private:
    void Write(const char* what) { _log.push_back(Object().Name() + " " + what); }
    // Shared by reference between all recorders of a test, so the log also shows the order of
    // events between different objects.
    std::vector<std::string>& _log;
};

// Anchors and pivot are all at the lower left corner, so position and size read directly as screen
// coordinates. WIDE overlaps LEFT at x 50..100 and RIGHT at x 200..250, both below y 50, while x
// 100..200 above y 50 belongs to none of them.
const RectShape LEFT{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}};     // 0..100 x 0..100
const RectShape RIGHT{{0, 0}, {0, 0}, {0, 0}, {200, 0}, {100, 100}};  // 200..300 x 0..100
const RectShape WIDE{{0, 0}, {0, 0}, {0, 0}, {50, 0}, {200, 50}};     // 50..250 x 0..50

struct PointerFixture : ::testing::Test {
    UiScene ui;
    // Built from `ui`'s scene, so `ui` must stay declared above it.
    EventSystem& events = ui.scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    std::vector<std::string> log;

    SceneObject& Button(const std::string& name, const RectShape& shape, SceneObject* parent = nullptr) {
        SceneObject& object = ui.Target(name, shape, parent);
        object.AddComponent<Recorder>(log);
        return object;
    }
    // Always finger 3, with a frame for each event; a test that needs another finger pushes its
    // own event.
    void Touch(InputEventType type, Vec2 at) {
        ui.Push(InputEvent::Touch(type, 3, at));
        ui.Frame();
    }
};

TEST_F(PointerFixture, HitTestTakesTheTopMostRaycastTarget) {
    SceneObject& back = ui.Target("back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
    SceneObject& left = ui.Target("left", LEFT);
    SceneObject& wide = ui.Target("wide", WIDE);  // a later sibling, over both
    SceneObject& child = ui.Target("child", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}}, &left);
    // This and the label lie over `left` as later siblings, so they would take its hits if
    // graphics that are no raycast target, or are disabled, still counted.
    ui.Rect("ghost", LEFT).Object().AddComponent<Image>().RaycastTarget(false);
    ui.Rect("label", LEFT).Object().AddComponent<Text>().Enabled(false);

    SceneObject& overlayRoot = ui.scene.CreateObject("Overlay");
    overlayRoot.AddComponent<RectTransform>();
    Canvas& overlay = overlayRoot.AddComponent<Canvas>();
    overlay.SortingOrder(1);
    SceneObject& popup = ui.Target("popup", RIGHT, &overlayRoot);

    // A child lies over its parent; `wide` begins only at x 50 and is not in the way.
    EXPECT_EQ(events.Raycast({5, 5}), &child);
    EXPECT_EQ(events.Raycast({60, 20}), &wide);
    // Above `wide`, which ends at y 50, so `left` is hit although the ghost and the label cover it
    // too.
    EXPECT_EQ(events.Raycast({60, 80}), &left);
    EXPECT_EQ(events.Raycast({220, 20}), &popup);  // a higher canvas wins over a later sibling
    EXPECT_EQ(events.Raycast({390, 190}), &back);

    overlay.Visible(false);
    // With its canvas invisible the popup no longer takes hits, and the point falls through to
    // `wide`.
    EXPECT_EQ(events.Raycast({220, 20}), &wide);
    ui.canvas->Object().SetActive(false);
    // Both canvases are out now, one inactive and one invisible, so even `back`, which fills its
    // canvas, is not found.
    EXPECT_EQ(events.Raycast({60, 20}), nullptr);
    EXPECT_FALSE(events.IsPointerOverUI({60, 20}));
    overlay.Visible(true);
    // The overlay answers by itself while the other canvas is still inactive.
    EXPECT_TRUE(events.IsPointerOverUI({220, 20}));
}

struct GestureCase {
    const char* name;
    std::vector<InputEvent> frames;  // one event per frame
    std::vector<std::string> expected;
};

TEST_F(PointerFixture, PressesSendDownUpExitAndClickToThePressedObject) {
    SceneObject& left = Button("left", LEFT);
    ui.Target("icon", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}}, &left);  // no handler: bubbles up
    Button("right", RIGHT);
    using T = InputEventType;
    auto touch = [](T t, float x, float y) { return InputEvent::Touch(t, 3, {x, y}); };
    auto mouse = [](T t, float x, float y) { return InputEvent::Mouse(t, 0, {x, y}); };
    // A click needs a press and a release on the same object with no leaving between. Exit is sent
    // once, on the first event found outside: in the drag, x 150 is already past LEFT's 100, and
    // the move to 250 adds nothing. Coming back does not bring the click back. Where a release or
    // a cancel itself ends the stay, exit still comes before up. The object under the release
    // hears nothing if the press was not its own.
    const GestureCase cases[] = {
        {"tap", {touch(T::TouchDown, 50, 50), touch(T::TouchUp, 52, 50)}, {"left down", "left up", "left click"}},
        {"tap on a child graphic",
         {touch(T::TouchDown, 15, 15), touch(T::TouchUp, 15, 15)},
         {"left down", "left up", "left click"}},
        {"drag off and release",
         {touch(T::TouchDown, 50, 50), touch(T::TouchMove, 150, 50), touch(T::TouchMove, 250, 50),
          touch(T::TouchUp, 250, 50)},
         {"left down", "left exit", "left up"}},
        {"leave and come back",
         {touch(T::TouchDown, 50, 50), touch(T::TouchMove, 150, 50), touch(T::TouchMove, 50, 50),
          touch(T::TouchUp, 50, 50)},
         {"left down", "left exit", "left up"}},
        {"released elsewhere in one move",
         {touch(T::TouchDown, 50, 50), touch(T::TouchUp, 250, 50)},
         {"left down", "left exit", "left up"}},
        {"cancelled by the system",
         {touch(T::TouchDown, 50, 50), touch(T::TouchCancel, 50, 50)},
         {"left down", "left exit", "left up"}},
        {"down on nothing, up on a button", {touch(T::TouchDown, 150, 50), touch(T::TouchUp, 250, 50)}, {}},
        {"mouse click",
         {mouse(T::MouseDown, 250, 50), mouse(T::MouseUp, 250, 50)},
         {"right down", "right up", "right click"}},
        {"mouse drag off",
         {mouse(T::MouseDown, 250, 50), mouse(T::MouseMove, 350, 50), mouse(T::MouseUp, 350, 50)},
         {"right down", "right exit", "right up"}},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one scene and one log, so each must start with an empty log and no
        // pointer held; the check at the end of the loop guards the second.
        log.clear();
        for (const InputEvent& e : c.frames) {
            ui.Push(e);
            ui.Frame();
        }
        // One more frame without input, so that an event sent late or twice would show up in the
        // log.
        ui.Frame();
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(events.PointerHeld());
    }
}

TEST_F(PointerFixture, OnlyTheFirstPointerPressesAndAHiddenButtonGetsNothingMore) {
    SceneObject& left = Button("left", LEFT);
    Button("right", RIGHT);
    Touch(InputEventType::TouchDown, {50, 50});
    EXPECT_EQ(events.Pressed(), &left);
    // Finger 4 goes down and up on `right` while finger 3 still holds `left`; a handled second
    // press would have logged "right down".
    ui.Push(InputEvent::Touch(InputEventType::TouchDown, 4, {250, 50}));  // a second finger
    ui.Frame();
    ui.Push(InputEvent::Touch(InputEventType::TouchUp, 4, {250, 50}));
    ui.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"left down"}));

    left.SetActive(false);
    // The release is where `left` was. An inactive object gets neither up nor click, yet the press
    // must still be let go, or `Pressed()` would go on naming a hidden object.
    Touch(InputEventType::TouchUp, {50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"left down"}));
    EXPECT_EQ(events.Pressed(), nullptr);
}

TEST_F(PointerFixture, ToggleFlipsOnClickWhileInteractable) {
    SceneObject& object = ui.Target("toggle", LEFT);
    auto& toggle = object.AddComponent<Toggle>();
    // The mark covers only the 10 x 10 corner, so taps at (50, 50) land on the toggle's own
    // graphic.
    Image& checkmark = ui.Target("check", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}}, &object).AddComponent<Image>();
    toggle.Checkmark(&checkmark);
    std::vector<bool> changes;
    toggle.OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    auto tap = [&](Vec2 at) {
        Touch(InputEventType::TouchDown, at);
        Touch(InputEventType::TouchUp, at);
    };

    tap({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark.Enabled());
    tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(checkmark.Enabled());
    Touch(InputEventType::TouchDown, {50, 50});  // dragged off: no click
    Touch(InputEventType::TouchUp, {250, 50});
    // From here taps are ignored. Neither the drag above nor the next tap adds to `changes`, which
    // keeps the two entries from the first two taps.
    toggle.Interactable(false);
    tap({50, 50});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(checkmark.Enabled());
    // A value set from code goes through and notifies although the toggle is not interactable. The
    // silent switch to on left no entry, so the list gains just this `false`.
    toggle.IsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false}));
}

}  // namespace
