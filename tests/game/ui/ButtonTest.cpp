/*
 * Drives a button, a toggle and a mesh holder with simulated touches and frames. In the button
 * fixture a touch passes through the event system to UI_Button, whose response runs a
 * PercentageAnimation that scales the object through the setter. OnDown fires at the touch, while
 * OnUp and OnPressed wait for the release animation to end. The button tests compare the event log
 * and the scale after a given number of frames, and time advances only through ui.Frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/DeltaTime.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ButtonTransformScaleAnimationResponse.h"
#include "game/ui/UI_Mesh.h"
#include "game/ui/UI_Toggle.h"
#include "game/ui/UI_ToggleResponse.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using namespace Hatchvale;
using UiTests::UiScene;

namespace {

// The button covers x from 150 to 250 and y from 50 to 150, so this point hits its middle and (20,
// 20) misses it.
constexpr Vec2 CENTRE{200, 100};
constexpr Vec2 OUTSIDE{20, 20};

// A 100 x 100 button in the middle of a 400 x 200 screen that squeezes to 0.9 over 0.1 s.
struct ButtonFixture : ::testing::Test {
    UiScene ui;
    EventSystem& events = ui.scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    DefaultDeltaTime clock;
    DurationCurve press;
    Vector3FromTo down{}, up{};
    UI_Button* button = nullptr;
    PercentageAnimation* percentage = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        press.Duration = 0.1f;
        press.Curve = Curve::Linear();
        down.From = Vec3::One();
        down.To = {0.9f, 0.9f, 0.9f};
        // The release runs the press backwards, 0.9 to 1 after 1 to 0.9, so a complete press ends
        // at the scale it began with.
        up.From = down.To;
        up.To = Vec3::One();
        // The scope covers the rest of SetUp(), so the components have their references before the
        // build ends.
        Scene::BuildScope build(ui.scene);
        SceneObject& object = ui.Target("Play", {});
        percentage = &object.AddComponent<PercentageAnimation>();
        percentage->SetDeltaTime(&clock);
        auto& setter = object.AddComponent<PercentageBasedTransformScaleSetter>();
        setter.SetTransform(&object.GetTransform());
        auto& response = object.AddComponent<UI_ButtonTransformScaleAnimationResponse>();
        response.SetPercentage(percentage);
        response.SetSetter(&setter);
        response.SetCurveDuration(&press);
        response.SetDownSettings(&down);
        response.SetUpSettings(&up);
        button = &object.AddComponent<UI_Button>();
        button->SetAnimation(&response);
        button->OnDown.Subscribe([this] { log.push_back("down"); });
        button->OnUp.Subscribe([this] { log.push_back("up"); });
        button->OnPressed.Subscribe([this] { log.push_back("pressed"); });
    }
    // Handles the touch within the call by running a frame, which also moves a running animation
    // on. Count that frame when working out timings.
    void Touch(InputEventType type, Vec2 at) {
        ui.Push(InputEvent::Touch(type, 1, at));
        ui.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui.Frame();
    }
    float Scale() const { return button->GetTransform().LocalScale().x; }
};

TEST_F(ButtonFixture, APressReportsOnlyAfterTheReleaseAnimationEnds) {
    Touch(InputEventType::TouchDown, CENTRE);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    Touch(InputEventType::TouchUp, CENTRE);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    // The touch itself ran one frame, so the log is checked after 5 frames and again after 9. The
    // 0.1 s release has to end between the two.
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));  // still springing back
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonFixture, DraggingOffCancelsThePressButPlaysBothAnimations) {
    Touch(InputEventType::TouchDown, CENTRE);
    Frames(3);
    EXPECT_LT(Scale(), 1);
    Touch(InputEventType::TouchMove, OUTSIDE);
    EXPECT_FALSE(button->Inside());
    Touch(InputEventType::TouchUp, OUTSIDE);
    Frames(20);
    // A release outside gives neither "up" nor "pressed", although the scale below returns to 1.
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonFixture, ASecondPressDuringTheReleaseDropsTheFirstPress) {
    Touch(InputEventType::TouchDown, CENTRE);
    Touch(InputEventType::TouchUp, CENTRE);
    Touch(InputEventType::TouchDown, CENTRE);  // the release animation is still playing
    Frames(20);
    // The first release was cut short by the new press, so its "up" and "pressed" are gone for
    // good and do not arrive late.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down"}));
    Touch(InputEventType::TouchUp, CENTRE);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down", "up", "pressed"}));
}

TEST_F(ButtonFixture, AButtonSwitchedOffDuringItsReleaseReportsNothing) {
    Touch(InputEventType::TouchDown, CENTRE);
    Touch(InputEventType::TouchUp, CENTRE);
    button->Enabled(false);  // its animation, a separate component, plays on
    Frames(20);
    // Shows that the animation did reach its end, so the missing events are not just still to
    // come.
    EXPECT_FALSE(percentage->Playing());
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));

    button->Enabled(true);
    button->Object().SetActive(false);  // and hiding the whole button cuts the animation off
    button->Object().SetActive(true);
    Touch(InputEventType::TouchDown, CENTRE);
    Touch(InputEventType::TouchUp, CENTRE);
    // Hiding comes right after the release touch, while the animation still runs. The 20 frames
    // below give a leftover completion time to show itself, and the log must gain only the second
    // "down".
    button->Object().SetActive(false);
    button->Object().SetActive(true);
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "down"}));
}

class RecordingResponse : public UI_ToggleResponse {
public:
    std::vector<bool> received;
    void Toggle(bool toggle) override { received.push_back(toggle); }
};

TEST(UiToggle, ForwardsTheOnScreenToggleToItsResponse) {
    UiScene ui;
    ui.scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    SceneObject& object = ui.Target("Sound", {});
    auto& control = object.AddComponent<engine::Toggle>();
    auto& response = object.AddComponent<RecordingResponse>();
    response.SetToggle(&control);
    auto& forwarder = object.AddComponent<UI_Toggle>();
    forwarder.SetToggleResponse(&response);
    // The control passes its new value to UI_Toggle::Toggle, which hands it to the response set
    // above. Without this subscription the response would receive nothing.
    control.OnValueChanged.Subscribe(&forwarder, &UI_Toggle::Toggle);
    // Two taps flip the control on and off again, so both values are seen passing through.
    for (int i = 0; i < 2; ++i) {
        ui.Push(InputEvent::Touch(InputEventType::TouchDown, 1, CENTRE));
        ui.Frame();
        ui.Push(InputEvent::Touch(InputEventType::TouchUp, 1, CENTRE));
        ui.Frame();
    }
    EXPECT_EQ(response.received, (std::vector<bool>{true, false}));
}

TEST(UiMesh, FillsItsShareOfTheRectangleHeightBelowItsCentre) {
    UiScene ui;
    RectTransform& slot = ui.Rect("Slot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, 200}});
    auto& mesh = ui.scene.CreateObject("Dragon", &slot.Object()).AddComponent<UI_Mesh>();
    mesh.SetParentRect(&slot);
    // The mesh takes nine tenths of the height: 200 gives 180, and 100 gives 90 further down. The
    // width of 80 plays no part. The drop of 90 is half of 180.
    EXPECT_EQ(mesh.GetTransform().LocalScale(), (Vec3{180, 180, 180}));
    EXPECT_EQ(mesh.GetTransform().LocalPosition(), (Vec3{0, -90, UI_Mesh::DEPTH}));
    slot.SizeDelta({80, 100});
    ui.Frame();
    EXPECT_EQ(mesh.GetTransform().LocalScale(), (Vec3{90, 90, 90}));
}

}  // namespace
