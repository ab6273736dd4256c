#include <gtest/gtest.h>

#include <vector>

#include "engine/run/Run.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// An interface that is not a component, a base component and two classes derived from it, one
// of them final, and a component that shares the base but not the interface.
struct IScored {
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};
struct Base : Component {};
struct Scored : Base, IScored {
    int Score() const override { return 7; }
};
struct Sealed final : Base {};
struct Plain : Component {};

struct ComponentLookup : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    Scene scene;
};

TEST_F(ComponentLookup, FindsByConcreteClassBaseClassAndInterface) {
    SceneObject& o = scene.CreateObject("o");
    Plain& plain = o.AddComponent<Plain>();
    Sealed& sealed = o.AddComponent<Sealed>();
    Scored& scored = o.AddComponent<Scored>();

    EXPECT_EQ(o.GetComponent<Plain>(), &plain);
    EXPECT_EQ(o.GetComponent<Sealed>(), &sealed);
    EXPECT_EQ(o.GetComponent<Scored>(), &scored);
    EXPECT_EQ(o.GetComponent<const Scored>(), &scored);
    // A base class finds the first derived component in component order.
    EXPECT_EQ(o.GetComponent<Base>(), &sealed);
    EXPECT_EQ(o.GetComponent<Component>(), &plain);
    // An interface reached by a cross cast keeps its own address.
    IScored* asInterface = o.GetComponent<IScored>();
    ASSERT_NE(asInterface, nullptr);
    EXPECT_EQ(asInterface, static_cast<IScored*>(&scored));
    EXPECT_EQ(asInterface->Score(), 7);

    std::vector<Base*> bases;
    o.GetComponents(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{&sealed, &scored}));
}

// The answer for a (looked-up type, concrete type) pair is remembered: it must stay right for
// the other pairs met later and for objects that lack the type.
TEST_F(ComponentLookup, RememberedAnswersStayRightAcrossObjects) {
    SceneObject& first = scene.CreateObject("first");
    first.AddComponent<Plain>();
    EXPECT_EQ(first.GetComponent<IScored>(), nullptr);
    EXPECT_EQ(first.GetComponent<Base>(), nullptr);

    SceneObject& second = scene.CreateObject("second");
    second.AddComponent<Plain>();
    Scored& scored = second.AddComponent<Scored>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(second.GetComponent<IScored>(), static_cast<IScored*>(&scored));
        EXPECT_EQ(second.GetComponent<Base>(), &scored);
        EXPECT_EQ(first.GetComponent<IScored>(), nullptr);
        EXPECT_EQ(second.GetComponent<Sealed>(), nullptr);
    }
}

TEST_F(ComponentLookup, HierarchyAndSceneLookupsSeeBaseClassesAndInterfaces) {
    SceneObject& root = scene.CreateObject("root");
    SceneObject& hidden = scene.CreateObject("hidden", &root);
    SceneObject& shown = scene.CreateObject("shown", &root);
    Scored& inHidden = hidden.AddComponent<Scored>();
    hidden.SetActive(false);
    Sealed& inShown = shown.AddComponent<Sealed>();
    Scored& alsoShown = shown.AddComponent<Scored>();

    EXPECT_EQ(root.GetComponentInChildren<Base>(false), &inShown);
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), &inHidden);
    EXPECT_EQ(root.GetComponentsInChildren<IScored>(true),
              (std::vector<IScored*>{static_cast<IScored*>(&inHidden), static_cast<IScored*>(&alsoShown)}));
    EXPECT_EQ(scene.FindFirstActive<IScored>(), static_cast<IScored*>(&alsoShown));
    EXPECT_EQ(scene.FindFirstActive<Plain>(), nullptr);
}

}  // namespace
