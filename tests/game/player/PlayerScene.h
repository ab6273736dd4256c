/*
 * Turns touches into player movement for the tests: each helper queues one event in the shared
 * input, runs one frame, and leaves the body, the animator and the joystick ready to be read. The
 * constructor builds and wires everything, so a test can press at once. The pointers refer to
 * objects in the engine's scene and are not owned by the fixture.
 */
#pragma once
// The least scene that steers a player: a headless engine with physics, a screen-space canvas with
// the joystick and one button, an event system, and the player's body with its movement. Frames
// read the real input queue.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/IMovementAnimator.h"
#include "game/player/Movement.h"
#include "game/player/UI_Joystick.h"

namespace PlayerTests {

constexpr float FRAME = 0.02f;  // one physics step a frame

// Stands in for the player's animation and keeps the last speed it was given. It starts at -1,
// which is neither standing nor walking, so a reading of 0 shows that SetSpeed was really called.
class SpeedRecorder : public engine::Component, public Hatchvale::IMovementAnimator {
public:
    void SetSpeed(float value) override { speed = value; }
    float speed = -1;
};

struct PlayerScene : ::testing::Test {
    PlayerScene() {
        // Puts the middle of the screen at {270, 480}, where the movement tests place their
        // anchor.
        engine::Screen::Size(540, 960);
        engine.AddFixedStepSystem(&world);

        // Lives until the constructor returns, so all the objects and the setter calls that
        // connect them fall inside one build.
        engine::Scene::BuildScope build(scene);
        engine::SceneObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>();

        // The button covers the bottom-left corner, 0..100 x 0..100.
        engine::SceneObject& button = scene.CreateObject("Button", &canvasObject);
        engine::RectTransform& buttonRect = button.AddComponent<engine::RectTransform>();
        // Both anchors and the pivot sit at the bottom-left corner, so the size below is also the
        // button's far corner in pixels.
        buttonRect.Anchors({0, 0}, {0, 0});
        buttonRect.Pivot({0, 0});
        buttonRect.SizeDelta({100, 100});
        button.AddComponent<engine::Image>();

        engine::SceneObject& base = scene.CreateObject("JoystickBase", &canvasObject);
        main = &base.AddComponent<engine::RectTransform>();
        main->SizeDelta({BASE_WIDTH, BASE_WIDTH});
        // The base appears under the finger; as a raycast target it could itself count as
        // interface there.
        base.AddComponent<engine::Image>().RaycastTarget(false);
        engine::SceneObject& knob = scene.CreateObject("Knob", &base);
        knob.AddComponent<engine::RectTransform>().SizeDelta({20, 20});
        middle = &knob.GetTransform();
        // Hidden until a press shows it, along with the knob, which is its child. JoystickShown()
        // reads this flag.
        base.SetActive(false);

        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

        engine::SceneObject& services = scene.CreateObject("Joystick");
        joystick = &services.AddComponent<Hatchvale::UI_Joystick>();
        joystick->SetMain(main);
        joystick->SetMiddle(middle);

        player = &scene.CreateObject("Player");
        player->AddComponent<engine::SphereCollider>(0.4f);
        body = &player->AddComponent<engine::KinematicBody>();
        animator = &player->AddComponent<SpeedRecorder>();
        movement = &player->AddComponent<Hatchvale::Movement>();
        movement->SetBody(body);
        movement->SetAnimator(animator);
    }
    // The world is declared after the engine and is destroyed first, so the engine must let go of
    // it here.
    ~PlayerScene() override { engine.RemoveFixedStepSystem(&world); }

    void Frame() { engine.Frame(FRAME); }
    void Touch(engine::InputEventType type, engine::Vec2 at, int finger = 0) {
        engine::Input::Main().Push(engine::InputEvent::Touch(type, finger, at));
        Frame();
    }
    void Down(engine::Vec2 at) { Touch(engine::InputEventType::TouchDown, at); }
    void Move(engine::Vec2 at) { Touch(engine::InputEventType::TouchMove, at); }
    void Up(engine::Vec2 at) { Touch(engine::InputEventType::TouchUp, at); }

    bool JoystickShown() const { return main->Object().ActiveSelf(); }
    engine::Vec3 Position() const { return player->GetTransform().Position(); }

    // Half of this, 50 pixels, is as far as the knob may travel from the centre.
    static constexpr float BASE_WIDTH = 100;

    engine::Engine engine;
    engine::PhysicsWorld world;
    // Bound during construction, so the engine has to stay declared above it.
    engine::Scene& scene = engine.GetScene();
    engine::RectTransform* main = nullptr;
    engine::Transform* middle = nullptr;
    Hatchvale::UI_Joystick* joystick = nullptr;
    engine::SceneObject* player = nullptr;
    engine::KinematicBody* body = nullptr;
    SpeedRecorder* animator = nullptr;
    Hatchvale::Movement* movement = nullptr;
};

}  // namespace PlayerTests
