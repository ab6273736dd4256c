#include "content/MainScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/persistence/SaveManager.h"

namespace Hatchvale::Content {

engine::SceneObject& BuildMainScene(engine::Scene& scene) {
    // Everything is constructed before anything wakes, as when a scene file loads.
    engine::Scene::BuildScope load(scene);
    engine::SceneObject& root = scene.CreateObject("Game");

    engine::SceneObject& services = scene.CreateObject("Services", &root);
    scene.CreateObject("SaveManager", &services).AddComponent<SaveManager>();

    engine::SceneObject& camera = scene.CreateObject("Main Camera", &root);
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().Position({0, 14, -9});
    camera.GetTransform().Rotation(engine::Quat::Euler({55, 0, 0}));
    return root;
}

}  // namespace Hatchvale::Content
