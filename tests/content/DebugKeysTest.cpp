/*
 * Presses debug keys in the running main scene, first with the debugger's keys off, then on, and
 * checks that Escape toggles the settings even while they are off. The second half reuses the time
 * scale read at the start, so the first half must leave it unchanged.
 */
#include <gtest/gtest.h>

#include "MainSceneGame.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/TimeScaler.h"
#include "game/debug/GameDebugger.h"
#include "game/ui/UI_Settings.h"

namespace {

using namespace Hatchvale;
using Hatchvale::Testing::MainSceneGame;

struct DebugKeys : MainSceneGame {
    void TearDown() override {
        // F5 raises the time scale, which is global, so it is put back before the scene goes and
        // does not reach later tests.
        TimeScaler::Resume();
        MainSceneGame::TearDown();
    }
    // Down and up get a frame each, so a repeated key counts as a new press.
    void Press(engine::Key key) {
        engine->GetInput().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyDown, key));
        Frame();
        engine->GetInput().Push(engine::InputEvent::KeyEvent(engine::InputEventType::KeyUp, key));
        Frame();
    }
    GameDebugger& Debugger() { return *MonoServices::Get<GameDebugger>(); }
};

TEST_F(DebugKeys, AnswerOnlyWhenSwitchedOnWhileEscapeAlwaysDoes) {
    ASSERT_FALSE(Debugger().KeysEnabled()) << "a player's game starts without them";
    const float scale = engine::Time::TimeScale();
    for (engine::Key key : {engine::Key::F5, engine::Key::F7, engine::Key::F8, engine::Key::F8}) Press(key);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), scale);
    EXPECT_FALSE(Debugger().Printing());
    EXPECT_EQ(Debugger().Collected(), 0) << "F8 took nothing away";

    auto* settings = engine->GetScene().FindFirstActive<UI_Settings>();
    ASSERT_NE(settings, nullptr);
    Press(engine::Key::Escape);
    EXPECT_TRUE(settings->IsOpen());
    Press(engine::Key::Escape);
    EXPECT_FALSE(settings->IsOpen());

    Debugger().KeysEnabled(true);
    Press(engine::Key::F5);
    EXPECT_GT(engine::Time::TimeScale(), scale);
    Press(engine::Key::F7);
    EXPECT_TRUE(Debugger().Printing());
    Press(engine::Key::F8);
    EXPECT_GT(Debugger().Collected(), 0);
}

}  // namespace
