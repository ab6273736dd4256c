/*
 * Checks the price tag of a land: which tag a purchase gets, when it is shown, what it displays
 * and how its pulse runs. ManualAcquirable takes the place of a real purchase, so a test sets the
 * amounts and raises the signals itself. Some tests go through the visuals component, which puts a
 * tag under the holder; others take a tag straight from its prototype and call Initialize on it.
 * Tags are pooled, so one that was returned can come up again and must not carry over its old
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/DeltaTime.h"
#include "game/ui/ApproachableAcquirableVisuals.h"
#include "game/economy/IAcquirable.h"
#include "game/economy/ResourceType.h"
#include "game/map/ILand.h"
#include "game/map/LandNeighbours.h"
#include "game/ui/UI_AcquireProvider.h"
#include "game/ui/UI_Buy.h"
#include "game/ui/UI_BuyAnimation.h"
#include "game/ui/UI_IntLabel.h"
#include "tests/kit/Frames.h"
#include "tests/kit/FakeLand.h"

using namespace Hatchvale;
using engine::Vec3;

namespace {

// A null becomes an exception, which ends the test as failed before anything can use a null
// reference.
template <class T>
T& Must(T* found) {
    if (!found) throw std::runtime_error("missing");
    return *found;
}

// A purchase without rules of its own: ticking and pausing do nothing, and the amounts are
// whatever the test writes.
struct ManualAcquirable : IAcquirable {
    AcquireType type = AcquireType::Resource;
    int owed = 0;
    int required = 100;
    engine::Signal<IAcquirable&> updated;
    engine::Signal<> acquired;
    AcquireType Type() const override { return type; }
    bool Paused() const override { return false; }
    void Paused(bool) override {}
    int Owed() const override { return owed; }
    int Required() const override { return required; }
    void Tick() override {}
    engine::Signal<IAcquirable&>& OnUpdated() override { return updated; }
    engine::Signal<>& OnAcquired() override { return acquired; }
    // The amount is set before the signal is raised, because listeners read Owed from the purchase
    // they are handed.
    void Update(int value) {
        owed = value;
        updated.Raise(*this);
    }
};

// The -1 marks a label that has not been set, which a price of zero could not do.
struct RecordingLabel : UI_IntLabel {
    int number = -1;
    int max = -1;
    void Set(int n, int m) override {
        number = n;
        max = m;
    }
};

struct AcquirableVisualsTest : ::testing::Test {
    // The members from here to the templates are declared before the engine and so destroyed after
    // it; the tags in its scene keep pointers to the curve, the scale range and the clock.
    ResourceType wood;
    ResourceType stone;
    DurationCurve pulse;
    Vector3FromTo pulseScale;
    DefaultDeltaTime clock;
    UI_AcquireProvider provider;
    // The template calls back into the fixture to build a tag, so it must not outlive it. Both
    // templates share BuildTag and differ in the name, by which a test tells them apart.
    engine::Template woodTag{"Wood Tag", [this](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
                                 return BuildTag(s, p, "Wood Tag");
                             }};
    engine::Template dragonTag{"Dragon Tag", [this](engine::Scene& s, engine::SceneObject* p) -> engine::SceneObject& {
                                   return BuildTag(s, p, "Dragon Tag");
                               }};
    engine::Engine engine;
    engine::PhysicsWorld physics;
    kit::FakeLandObject* neighbour = nullptr;  // its availability set by the test
    ApproachableAcquirableVisuals* visuals = nullptr;
    engine::SceneObject* holder = nullptr;
    LandNeighbours neighbours;

    void SetUp() override {
        // The pulse moves between scale 1 and 1.3, so a scale above 1 shows that it is under way.
        pulse.Duration = 0.25f;
        pulseScale.From = Vec3{1, 1, 1};
        pulseScale.To = Vec3{1.3f, 1.3f, 1.3f};
        // Stone has no entry here, so a purchase in stone cannot get its tag from the provider.
        provider.Groups({{&wood, woodTag.PrototypeComponent<UI_Buy>()}});

        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& land = scene.CreateObject("Neighbour");
        land.GetTransform().Position(Vec3{0, 0, 5});
        land.AddComponent<engine::BoxCollider>(Vec3{5, 1, 5});
        neighbour = &land.AddComponent<kit::FakeLandObject>();
        neighbour->path = "Land_9";

        engine::SceneObject& self = scene.CreateObject("Land");
        holder = &scene.CreateObject("Price", &self);
        // The offset belongs to the holder, so a tag placed under it stays at local zero.
        holder->GetTransform().LocalPosition(Vec3{0, 1, -2});
        visuals = &self.AddComponent<ApproachableAcquirableVisuals>();  // on the land, as a land has it
        visuals->SetHolder(holder);
        visuals->SetProvider(&provider);
        visuals->SetDragons(dragonTag.PrototypeComponent<UI_Buy>());
        // Taken last, when the neighbouring land already has its place, collider and path.
        neighbours = LandNeighbours(self.GetTransform());
    }

    // Adds the parts of a tag and links them by hand: the animation gets its percentage, setter,
    // curve and range first, and the tag gets the finished animation last. The label and the
    // percentage sit on the root, where the Label and Pulse helpers look for them.
    engine::SceneObject& BuildTag(engine::Scene& scene, engine::SceneObject* parent, const char* name) {
        engine::SceneObject& root = scene.CreateObject(name, parent);
        auto& buy = root.AddComponent<UI_Buy>();
        buy.SetLabel(&root.AddComponent<RecordingLabel>());
        buy.SetVisuals(&scene.CreateObject("Visuals", &root));
        auto& percentage = root.AddComponent<PercentageAnimation>();
        percentage.SetDeltaTime(&clock);
        auto& setter = root.AddComponent<PercentageBasedTransformScaleSetter>();
        setter.SetTransform(&root.GetTransform());
        auto& animation = root.AddComponent<UI_BuyAnimation>();
        animation.SetPercentage(&percentage);
        animation.SetSetter(&setter);
        animation.SetDurationCurve(&pulse);
        animation.SetFromTo(&pulseScale);
        buy.SetAnimation(&animation);
        return root;
    }
    void Frames(int n) { kit::Frames(engine, n); }
    static RecordingLabel& Label(UI_Buy& buy) { return Must(buy.Object().GetComponent<RecordingLabel>()); }
    static PercentageAnimation& Pulse(UI_Buy& buy) { return Must(buy.Object().GetComponent<PercentageAnimation>()); }
};

TEST_F(AcquirableVisualsTest, TheTagShowsOnlyWhileTheLandCanBeReachedAndGoesBackWhenBought) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    acquirable->owed = 60;
    visuals->Initialize(&wood, neighbours);
    visuals->Set(acquirable);

    // The reference stays usable to the end of the test, because a bought tag is switched off and
    // detached, not destroyed.
    UI_Buy& buy = Must(visuals->Buy());
    EXPECT_EQ(buy.Object().Name(), "Wood Tag");
    EXPECT_EQ(buy.GetTransform().Parent(), &holder->GetTransform());
    EXPECT_EQ(buy.GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_EQ(Label(buy).number, 60);
    EXPECT_EQ(Label(buy).max, 100);
    EXPECT_FALSE(buy.Showing());
    EXPECT_FALSE(holder->ActiveSelf()) << "a hidden tag's holder rests (nothing places it every frame)";

    // Availability is a plain field of the fake land and nothing announces the change, so Tick has
    // to look at it again.
    neighbour->available = true;
    visuals->Tick();
    EXPECT_TRUE(buy.Showing());
    EXPECT_TRUE(holder->ActiveSelf());
    neighbour->available = false;
    visuals->Tick();
    EXPECT_FALSE(buy.Showing());
    EXPECT_FALSE(holder->ActiveSelf());

    // Completion makes the visuals let go of their tag, so Buy gives null from here on.
    acquirable->acquired.Raise();
    EXPECT_EQ(visuals->Buy(), nullptr);
    EXPECT_FALSE(buy.Object().ActiveSelf());
    EXPECT_EQ(buy.GetTransform().Parent(), nullptr);
}

TEST_F(AcquirableVisualsTest, DragonPurchasesTakeTheDragonTag) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    acquirable->type = AcquireType::Dragons;
    // With stone missing from the provider, a tag can come only from the acquire type, which has
    // to win over the resource.
    visuals->Initialize(&stone, neighbours);
    visuals->Set(acquirable);
    EXPECT_EQ(Must(visuals->Buy()).Object().Name(), "Dragon Tag");
}

TEST_F(AcquirableVisualsTest, ATagShowsWhatIsStillOwedOutOfThePrice) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    acquirable->owed = 30;
    UI_Buy& buy = Must(woodTag.PrototypeComponent<UI_Buy>()->Get<UI_Buy>(PoolCopy::Active));
    buy.Initialize(acquirable);
    EXPECT_EQ(Label(buy).number, 30);
    EXPECT_EQ(Label(buy).max, 100);
    // The label follows the signal directly; neither a tick nor a frame runs in between.
    acquirable->Update(12);
    EXPECT_EQ(Label(buy).number, 12);
}

TEST_F(AcquirableVisualsTest, PaymentsDuringAPulseDoNotRestartIt) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    UI_Buy& buy = Must(woodTag.PrototypeComponent<UI_Buy>()->Get<UI_Buy>(PoolCopy::Active));
    buy.Initialize(acquirable);
    // Initialize has already started a first pulse. Five frames leave it part way, and the thirty
    // after the payments let it finish.
    PercentageAnimation& pulseRun = Pulse(buy);
    ASSERT_TRUE(pulseRun.Playing());
    Frames(5);
    const float partWay = pulseRun.Percentage();
    // Ten payments, from 90 down to 81, with no frame between them. A restart by any of them would
    // throw the percentage back to the beginning.
    for (int i = 0; i < 10; ++i) acquirable->Update(90 - i);
    EXPECT_FLOAT_EQ(pulseRun.Percentage(), partWay);

    Frames(30);
    ASSERT_FALSE(pulseRun.Playing());
    acquirable->Update(50);
    EXPECT_TRUE(pulseRun.Playing());
    // The new pulse has not had a frame yet, so it lies behind the part-way value of the first
    // one.
    EXPECT_LT(pulseRun.Percentage(), partWay);
}

TEST_F(AcquirableVisualsTest, ATagPutAwayMidPulsePulsesAgainWhenTakenBack) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    UI_Buy* prototype = woodTag.PrototypeComponent<UI_Buy>();
    UI_Buy& buy = Must(prototype->Get<UI_Buy>(PoolCopy::Active));
    buy.Initialize(acquirable);
    Frames(3);
    // The tag goes back with its root still scaled and its pulse unfinished. Both have to be
    // cleared, or the next user would get a tag of the wrong size, or one that takes its pulse for
    // running and does not start it.
    buy.Return(PoolCopy::Hidden, PoolParent::Detach);

    UI_Buy& again = Must(prototype->Get<UI_Buy>(PoolCopy::Active));
    // Without the same object coming back, the checks below would say nothing about reuse.
    ASSERT_EQ(&again, &buy);
    EXPECT_EQ(again.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    again.Initialize(acquirable);
    EXPECT_TRUE(Pulse(again).Playing());
    Frames(3);
    EXPECT_GT(again.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(AcquirableVisualsTest, ATagOutlivingItsPurchaseLetsGoOfItSafely) {
    auto acquirable = std::make_shared<ManualAcquirable>();
    UI_Buy& buy = Must(woodTag.PrototypeComponent<UI_Buy>()->Get<UI_Buy>(PoolCopy::Active));
    buy.Initialize(acquirable);
    // Drops the test's own reference, so the tag has to let go of a purchase that may be gone by
    // the time Initialize hands it the next one.
    acquirable.reset();
    auto next = std::make_shared<ManualAcquirable>();
    next->owed = 5;
    buy.Initialize(next);
    EXPECT_EQ(Label(buy).number, 5);
    engine.GetScene().Destroy(buy.Object());
    // One frame runs so that the destruction can take effect before the signal is raised.
    Frames(1);
    // A subscription left behind by the tag would now call into a destroyed object. The reference
    // buy must not be used any more either.
    next->Update(4);
}

}  // namespace
