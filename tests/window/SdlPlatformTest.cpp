/*
 * Checks how SDL events turn into the engine's touches, mouse buttons and keys. Each test pushes
 * events into SDL's queue, lets PumpEvents carry them into the Input object, and calls BeginFrame
 * before reading the state of that frame. Screen positions are expected with y growing upwards,
 * the reverse of SDL's.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/LookLibrary.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// The window's events as the engine sees them, on the offscreen driver: the window is real, the
// events are pushed into SDL's own queue as a device would.
struct Window : ::testing::Test {
    LookLibrary looks;
    std::unique_ptr<SdlPlatform> window;
    Input input;

    // The driver must be in the environment before Open, as SDL picks its video driver when video
    // is initialised.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = SdlPlatform::Open(WindowSettings{}, looks, error);
        ASSERT_NE(window, nullptr) << error;
    }
    // The window goes while the look library it was opened with still exists, and before the
    // driver setting is removed.
    void TearDown() override {
        window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }
    // SDL copies the event into its queue, so a local or reused event may be passed.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y measured from the
    // top.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Unlike fingers, mouse positions are in window pixels, again from the top left.
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(Window, FingersBecomeTouchesInPixelsWithTheOriginAtTheBottomLeft) {
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    Push(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
    ASSERT_TRUE(window->PumpEvents(input));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // On the 540 by 960 window, 0.5 * 540 = 270 across and (1 - 0.25) * 960 = 720 up.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 270);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 720);
    // The engine's id is remembered, not compared with SDL's 7001, since only its staying the same
    // matters here.
    const int id = input.GetTouch(0).fingerId;

    Push(Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f));
    window->PumpEvents(input);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).fingerId, id) << "a finger keeps its id for its whole press";
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 480);

    Push(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
    window->PumpEvents(input);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Window, TheLeftButtonIsTheMouseAndTheFirstTouch) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 100, 60));
    window->PumpEvents(input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // 60 pixels below the top is 960 - 60 = 900 above the bottom.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 900);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 140;
    move.motion.y = 60;
    Push(move);
    // Movement and release arrive in one pump, so a single frame must report both the new position
    // and the end of the touch.
    Push(Button(SDL_MOUSEBUTTONUP, 140, 60));
    window->PumpEvents(input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 140);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(Window, KeysArriveAndClosingTheWindowEndsThePumping) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    Push(key);
    key.key.keysym.sym = SDLK_w;
    Push(key);
    ASSERT_TRUE(window->PumpEvents(input));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::F1));
    EXPECT_TRUE(input.GetKeyDown(Key::W));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // A false result is how the caller learns that the window was closed.
    EXPECT_FALSE(window->PumpEvents(input));
}

}  // namespace
