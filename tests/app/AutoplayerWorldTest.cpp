/*
 * Checks SceneList against Scene::FindFirstActive, which serves as the reference answer, after
 * each change to one scene. The steps build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "app/AutoplayerWorld.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Mark : Component {};

// The kept list must answer as a walk of the scene does after every kind of change, a freed
// object's address taken by a new one included.
TEST(AutoplayerSceneList, AnswersAsAWalkOfTheSceneThroughEveryChange) {
    engine::Run run;
    Scene scene;
    Hatchvale::App::SceneList<Mark> list;
    SceneObject& ui = scene.CreateObject("Interface");
    SceneObject& world = scene.CreateObject("World");
    // Compares pointers, so the very same component must come back, or null from both when no mark
    // is active.
    auto same = [&](const char* after) { EXPECT_EQ(list.FirstActive(scene), scene.FindFirstActive<Mark>()) << after; };
    same("nothing yet");
    SceneObject& deep = scene.CreateObject("deep", &scene.CreateObject("branch", &world));
    deep.AddComponent<Mark>();
    same("a component added deep down");
    SceneObject& early = scene.CreateObject("early", &ui);
    early.AddComponent<Mark>();
    same("one in an earlier root");
    early.SetActive(false);
    same("the earlier one hidden");
    ui.SetActive(false);
    early.SetActive(true);
    same("its root hidden");
    ui.SetActive(true);
    early.GetTransform().SetParent(&deep.GetTransform());
    same("moved under the other");
    scene.Destroy(deep);
    same("its new parent destroyed");
    scene.EndOfFrame();
    // Twenty new objects make it likely that one lands on an address just freed, where a list that
    // trusted bare addresses would mistake it for the old object.
    for (int i = 0; i < 20; ++i) scene.CreateObject("filler", &world);
    SceneObject& late = scene.CreateObject("late", &ui);
    late.AddComponent<Mark>();
    same("freed memory reused");
    scene.Destroy(late);
    scene.EndOfFrame();
    same("all gone");
}

}  // namespace
