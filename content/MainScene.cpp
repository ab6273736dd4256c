#include "content/MainScene.h"

#include "content/ContentLibrary.h"
#include "content/HudRecipes.h"
#include "content/Recipes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Volume.h"
#include "game/core/WaitTime.h"
#include "game/dragons/Dragons.h"
#include "game/economy/ResourceFactory.h"
#include "game/economy/Resources.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelBuilderState.h"
#include "game/flow/MapLevel.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/LevelManager.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/harvest/Harvester.h"
#include "game/player/DefaultCamera.h"
#include "game/player/Followable.h"
#include "game/player/Movement.h"
#include "game/player/UI_Joystick.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale::Content {

engine::SceneObject& BuildMainScene(engine::Scene& scene, ContentLibrary& content) {
    engine::SceneObject* root = nullptr;
    {
        // Everything is constructed before anything wakes, as when a scene file loads.
        engine::Scene::BuildScope load(scene);
        root = &scene.CreateObject("Game");

        engine::SceneObject& services = scene.CreateObject("Services", root);
        scene.CreateObject("SaveManager", &services).AddComponent<SaveManager>();
        auto& resources = scene.CreateObject("Resources", &services).AddComponent<Resources>();
        resources.SetStarting(content.StartingBalances());
        resources.SetDisclude(content.UnlockedLands());
        scene.CreateObject("ResourceFactory", &services).AddComponent<ResourceFactory>().SetType(content.UnlockedLands());
        scene.CreateObject("Dragons", &services).AddComponent<Dragons>();
        std::vector<const Level*> levels(content.Levels().begin(), content.Levels().end());
        scene.CreateObject("LevelManager", &services).AddComponent<LevelManager>().SetLevels(std::move(levels));
        engine::SceneObject& flow = scene.CreateObject("InGameStateManager", &services);
        auto& wait = flow.AddComponent<WaitTime>();
        auto& manager = flow.AddComponent<InGameStateManager>();
        manager.SetWait(&wait);
        manager.SetLand(content.UnlockedLands());

        // The player: a body that walks on the ground and carries the harvester every trigger
        // recognises.
        engine::SceneObject& player = scene.Instantiate(content.Template(PLAYER), root);
        auto& followable = *player.GetComponent<Followable>();

        // The camera rig follows the player; the lens sits on a child so a shake adds to the follow.
        engine::SceneObject& rig = scene.CreateObject("CameraRig", root);
        engine::SceneObject& lens = scene.CreateObject("Main Camera", &rig);
        auto& camera = lens.AddComponent<engine::Camera>();
        auto& follow = rig.AddComponent<DefaultCamera>();
        follow.SetCamera(&camera);
        follow.SetFollowable(&followable);
        follow.SetDirection({0, 0, -1});
        follow.SetPlayerOffset(14, 9);
        follow.SetDragonOffset(7, 5);

        engine::SceneObject& ui = scene.CreateObject("Screen", root);
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>().SortingOrder(10);
        ui.AddComponent<engine::EventSystem>();
        // The floating joystick: shown where a drag begins.
        engine::SceneObject& base = scene.CreateObject("JoystickBase", &ui);
        auto& baseRect = base.AddComponent<engine::RectTransform>();
        baseRect.SizeDelta({170, 170});
        auto& baseImage = base.AddComponent<engine::Image>();
        baseImage.Sprite("JoystickBase");
        baseImage.RaycastTarget(false);
        engine::SceneObject& knob = scene.CreateObject("JoystickKnob", &base);
        knob.AddComponent<engine::RectTransform>().SizeDelta({70, 70});
        auto& knobImage = knob.AddComponent<engine::Image>();
        knobImage.Sprite("JoystickKnob");
        knobImage.RaycastTarget(false);
        base.SetActive(false);
        auto& joystick = scene.CreateObject("Joystick", &services).AddComponent<UI_Joystick>();
        joystick.SetMain(&baseRect);
        joystick.SetMiddle(&knob.GetTransform());

        // The resource strip and the currency counters along the top.
        BuildResourceStrip(content, scene, &ui);
        BuildJoystickHint(content, scene, &ui);
        scene.Instantiate(content.Template(REPORT), &ui);
        scene.Instantiate(content.Template(FADER), &ui);
    }
    // The mute setting writes itself back after every save wipe from its first use on.
    Volume::Muted();
    return *root;
}

}  // namespace Hatchvale::Content
