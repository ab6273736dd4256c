#include "content/MainScene.h"

#include "content/ContentLibrary.h"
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

        engine::SceneObject& camera = scene.CreateObject("Main Camera", root);
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().Position({0, 16, -11});
        camera.GetTransform().Rotation(engine::Quat::Euler({55, 0, 0}));

        engine::SceneObject& ui = scene.CreateObject("Screen", root);
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>().SortingOrder(10);
        ui.AddComponent<engine::EventSystem>();
        scene.Instantiate(content.Template(REPORT), &ui);
        scene.Instantiate(content.Template(FADER), &ui);
    }
    // The mute setting writes itself back after every save wipe from its first use on.
    Volume::Muted();
    return *root;
}

}  // namespace Hatchvale::Content
