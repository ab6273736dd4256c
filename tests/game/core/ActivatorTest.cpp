/*
 * Switches scene objects on and off through the two activator components and checks both the
 * objects' active state and the order of the changes. Each target carries a probe that writes
 * "+name" or "-name" to a shared list when it is enabled or disabled. Missing targets are expected
 * to give a warning and nothing worse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/Activator.h"
#include "tests/kit/LogCapture.h"

using namespace engine;
using namespace Hatchvale;

namespace {

// Shared by all probes, so that one list shows the order across objects; SetUp empties it before
// each test.
std::vector<std::string> g_switched;

struct Probe : Component {
    void OnEnable() override { g_switched.push_back("+" + Object().Name()); }
    void OnDisable() override { g_switched.push_back("-" + Object().Name()); }
};

struct ActivatorFixture : ::testing::Test {
    Scene scene;
    SceneObject& Target(const char* name) {
        auto& o = scene.CreateObject(name);
        // Switched off before the probe is added, so that building the target records no "+"
        // entry.
        o.SetActive(false);
        o.AddComponent<Probe>();
        return o;
    }
    void SetUp() override { g_switched.clear(); }
};

TEST_F(ActivatorFixture, SingleShowsAndHidesItsObject) {
    SceneObject& target = Target("a");
    auto& activator = scene.CreateObject("switch").AddComponent<SingleSceneObjectActivator>();
    activator.SetObject(&target);
    activator.Activate();
    EXPECT_TRUE(target.ActiveSelf());
    activator.Deactivate();
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(g_switched, (std::vector<std::string>{"+a", "-a"}));

    auto& unset = scene.CreateObject("unset").AddComponent<SingleSceneObjectActivator>();
    Hatchvale::Testing::LogCapture log;
    unset.Activate();  // a configuration mistake is logged, not fatal
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Activator :: unset has no object to switch. Must Fix."});
}

TEST_F(ActivatorFixture, MultipleSwitchesEachInOrderAndSkipsEmptyEntries) {
    SceneObject& a = Target("a");
    SceneObject& b = Target("b");
    auto& activator = scene.CreateObject("switch").AddComponent<MultipleSceneObjectActivator>();
    // Given as b, then a, the reverse of their creation, so the recorded order can only come from
    // this list. The empty entry in the middle must not stop the switch from reaching a.
    activator.SetObjects({&b, nullptr, &a});
    Hatchvale::Testing::LogCapture log;
    activator.Activate();
    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
    activator.Deactivate();
    const std::string empty = "Activator :: switch has an empty entry among its objects. Must Fix.";
    EXPECT_EQ(log.warnings, (std::vector<std::string>{empty, empty}));  // once each way
    EXPECT_EQ(g_switched, (std::vector<std::string>{"+b", "+a", "-b", "-a"}));
}

}  // namespace
