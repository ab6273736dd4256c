/*
 * Checks that the gem and key counters follow their currencies in the wallet. The fixture sets up
 * a scene with a SaveManager, and Counter puts a text, an integer label and the counter itself on
 * one object. A wallet change then travels through the counter and its label to the text, as long
 * as the object is active.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/economy/Wallet.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_DefaultIntLabel.h"
#include "game/ui/UI_Gems.h"
#include "game/ui/UI_Keys.h"

namespace {

using namespace engine;
using namespace Hatchvale;

struct CurrencyCounterTest : ::testing::Test {
    CurrencyCounterTest() {
        Scene::BuildScope build(engine.GetScene());
        engine.GetScene().CreateObject("Services").AddComponent<SaveManager>();
    }
    ~CurrencyCounterTest() override {
        // The wallet outlives every scene, as in the game: the counters go first.
        for (SceneObject* root : engine.GetScene().Roots()) engine.GetScene().Destroy(*root);
        engine.Frame(1 / 60.f);
    }
    template <class T>
    Text& Counter(SceneObject*& object) {
        object = &engine.GetScene().CreateObject("Counter");
        Text& text = object->AddComponent<Text>();
        auto& label = object->AddComponent<UI_DefaultIntLabel>();
        label.SetText(&text);
        // Closes on return, after SetLabel, so the counter has its label by then.
        Scene::BuildScope build(engine.GetScene());
        object->AddComponent<T>().SetLabel(&label);
        return text;
    }
    Engine engine;
};

TEST_F(CurrencyCounterTest, CountersShowTheirCurrencyWhenShownAndOnEveryChange) {
    // Added before a counter exists, so the first 7 can only come from reading the balance on
    // being shown.
    Wallet::Get<Gems>().Add(7);
    SceneObject* gemsObject = nullptr;
    SceneObject* keysObject = nullptr;
    Text& gems = Counter<UI_Gems>(gemsObject);
    Text& keys = Counter<UI_Keys>(keysObject);
    EXPECT_EQ(gems.Value(), "7");
    EXPECT_EQ(keys.Value(), "0");

    Wallet::Get<Keys>().Add(2);
    Wallet::Get<Gems>().Remove(3);
    EXPECT_EQ(keys.Value(), "2");
    EXPECT_EQ(gems.Value(), "4");

    gemsObject->SetActive(false);
    Wallet::Get<Gems>().Add(10);
    EXPECT_EQ(gems.Value(), "4") << "a hidden counter does not listen";
    gemsObject->SetActive(true);
    // The 10 added while hidden count too: 4 + 10.
    EXPECT_EQ(gems.Value(), "14") << "and catches up when shown";
}

}  // namespace
