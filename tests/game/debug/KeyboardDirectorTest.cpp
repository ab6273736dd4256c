/*
 * Feeds key events to a whole engine to check that a press reaches the actions given to the
 * director. An actions component holds a list of key-bound actions, the director is handed that
 * component, and a frame in which a key goes down runs the actions bound to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "game/core/TimeScaler.h"
#include "game/debug/KeyboardActions.h"
#include "game/debug/KeyboardDirector.h"

namespace {

using namespace Hatchvale;

struct KeyboardDirectorTest : ::testing::Test {
    // The time scale is static and outlives the engine member, so it is restored here for later
    // tests.
    ~KeyboardDirectorTest() override { TimeScaler::Resume(); }
    // Down and up get a frame each, so that the next press of the same key counts as a new one.
    void Press(engine::Key key) {
        engine.GetInput().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyDown, key));
        engine.Frame(1 / 60.f);
        engine.GetInput().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyUp, key));
        engine.Frame(1 / 60.f);
    }
    engine::Engine engine;
};

TEST_F(KeyboardDirectorTest, FivePressesOfTheIncreaseKeyGiveAboutTwiceTheSpeed) {
    {
        // Components are enabled when this scope ends, by which time the director has its actions.
        engine::Scene::BuildScope build(engine.GetScene());
        engine::SceneObject& o = engine.GetScene().CreateObject("Debug");
        auto& faster = o.AddComponent<KeyboardIncreaseTimeScaleActions>();
        faster.Add(std::make_unique<KeyboardIncreaseTimeScaleAction>(engine::Key::F5));
        o.AddComponent<KeyboardDirector>().SetActions(&faster);
    }
    for (int i = 0; i < 5; ++i) Press(engine::Key::F5);
    // The tolerance absorbs float rounding that builds up over five steps.
    EXPECT_NEAR(engine::Time::TimeScale(), 2.0f, 1e-5f);
    Press(engine::Key::F6);  // bound to nothing here
    EXPECT_NEAR(engine::Time::TimeScale(), 2.0f, 1e-5f);
}

TEST_F(KeyboardDirectorTest, TwoActionsOnOneKeyBothRunInArrayOrder) {
    engine::SceneObject& o = engine.GetScene().CreateObject("Debug");
    auto* events = &o.AddComponent<KeyboardEventActions>();
    std::string heard;
    // Add returns the stored action, so its event can be subscribed to in one go. The F8 action is
    // there to show that pressing F7 leaves other keys' actions silent.
    events->Add(std::make_unique<KeyboardEventAction>(engine::Key::F7)).Event.Subscribe([&] { heard += "a"; });
    events->Add(std::make_unique<KeyboardEventAction>(engine::Key::F7)).Event.Subscribe([&] { heard += "b"; });
    events->Add(std::make_unique<KeyboardEventAction>(engine::Key::F8)).Event.Subscribe([&] { heard += "c"; });
    engine::SceneObject& d = engine.GetScene().CreateObject("Director");
    {
        engine::Scene::BuildScope build(engine.GetScene());
        d.AddComponent<KeyboardDirector>().SetActions(events);
    }
    Press(engine::Key::F7);
    EXPECT_EQ(heard, "ab");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(heard, "ab") << "only on the frame the key goes down";
}

}  // namespace
