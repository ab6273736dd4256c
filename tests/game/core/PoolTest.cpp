/*
 * Tests the pools that hand out copies of a template and take them back. Calling Get on a
 * template's component finds or makes the pool for its identity, then reuses an available copy,
 * makes a new one, or at the cap takes back one that is out. Return moves a copy from the
 * unavailable list to the available one, and destroyed copies must leave both. The pools are
 * shared statics, so each test starts with a Run that restores them, and pointer comparisons show
 * whether a copy was reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "tests/kit/SceneFrame.h"
#include "game/core/Debugger.h"
#include "game/core/ObjectPools.h"
#include "game/core/Poolable.h"

using namespace engine;
using namespace Hatchvale;

namespace {

// Takes its cap and its part in ReturnAll from the constructor, so each recipe can set them for
// its template and for the copies alike.
struct Coin : Poolable {
    Coin(int limit, bool allReturnable) {
        Limit(limit);
        AllReturnable(allReturnable);
    }
};
struct Gem : Poolable {};

// Routes warnings into a list for one test.
struct WarningCapture {
    std::vector<std::string> messages;
    Log::Sink previous;
    WarningCapture() {
        // Without this the warnings would go to the null logger and the list would stay empty.
        Debugger::HandOutNamedLoggers(true);
        // The sink holds a pointer to this object, so the capture must stay where it is until its
        // destructor puts the former sink back.
        previous = Log::SetSink([this](LogLevel level, std::string_view m, const SceneObject*) {
            if (level == LogLevel::Warning) messages.emplace_back(m);
        });
    }
    ~WarningCapture() {
        Log::SetSink(previous);
        Debugger::HandOutNamedLoggers(false);
    }
};

struct PoolFixture : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    Scene scene;
    // The recipe's root stands somewhere non-trivial, so that resets are visible.
    static SceneObject& BuildCoin(Scene& s, SceneObject* parent, int limit, bool allReturnable, bool active = true) {
        auto& o = s.CreateObject("Coin", parent);
        o.GetTransform().LocalPosition({1, 2, 3});
        o.GetTransform().LocalScale({2, 2, 2});
        o.GetTransform().LocalEulerAngles({0, 30, 0});
        o.AddComponent<Coin>(limit, allReturnable);
        // Switched off within the recipe, so a copy that is asked for hidden never wakes.
        if (!active) o.SetActive(false);
        return o;
    }
    static SceneObject& BuildGem(Scene& s, SceneObject* parent) {
        auto& o = s.CreateObject("Gem", parent);
        o.AddComponent<Gem>();
        return o;
    }
    // The cap of 100 is far above what a test takes, so these tests never meet it; the pair below
    // reaches its cap with two copies.
    Template coins{"Coin", [](Scene& s, SceneObject* p) -> SceneObject& { return BuildCoin(s, p, 100, true); }};
    Template pair{"Pair", [](Scene& s, SceneObject* p) -> SceneObject& { return BuildCoin(s, p, 2, true); }};
    // Made from the scene in its initialiser, so it has to be declared after it.
    SceneObject& parent = scene.CreateObject("Parent");

    void SetUp() override { parent.GetTransform().LocalPosition({10, 0, 0}); }

    // Gives the component on the prototype itself, which tests call Get on and which is never
    // handed out. The recipe must add a Coin, as the result is dereferenced unchecked.
    static Coin& TemplateOf(const Template& t) { return *t.Prototype().GetComponent<Coin>(); }
    // Runs one frame, which completes the destructions asked for before it.
    void Frame() { kit::SceneFrame(scene, 1.0f / 60); }
};

TEST_F(PoolFixture, FirstGetMakesThePoolAndOneCopyWhichReturnAndGetReuse) {
    Coin& tpl = TemplateOf(coins);
    Coin* copy = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &tpl);
    EXPECT_TRUE(copy->Object().ActiveInHierarchy());
    EXPECT_FALSE(copy->Object().IsPrototype());
    // A copy carries its template's identity instead of its own instance id, which is how a copy
    // and its template lead to the same pool.
    EXPECT_EQ(copy->Identity(), tpl.Identity());
    EXPECT_EQ(tpl.Identity(), tpl.InstanceId());
    ObjectPool& pool = ObjectPools::Get(tpl);
    EXPECT_EQ(ObjectPools::Count(), 1u);
    EXPECT_EQ(pool.Count(), 1);

    copy->Return();
    EXPECT_EQ(tpl.Get<Coin>(PoolCopy::Hidden), copy);
    EXPECT_FALSE(copy->Object().ActiveSelf());
    // Still 1, because the returned copy was reused and none was made.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(&ObjectPools::Get(*copy), &pool);
}

TEST_F(PoolFixture, AtTheCapTheMostRecentCopyIsTakenBackWhereItStands) {
    Coin& tpl = TemplateOf(pair);
    Coin* first = tpl.Get<Coin>(&parent.GetTransform(), PoolReset::None);
    ASSERT_NE(first, nullptr);
    Coin* second = tpl.Get<Coin>(&parent.GetTransform(), PoolReset::None);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);

    // Both allowed copies are out, so the newest is taken back. It is hidden as this call asks,
    // but keeps its parent because no new one is given.
    Coin* third = tpl.Get<Coin>(PoolCopy::Hidden);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third, second);
    EXPECT_FALSE(second->Object().ActiveSelf());
    EXPECT_EQ(second->Object().Parent(), &parent);
    EXPECT_TRUE(first->Object().ActiveSelf());
    ObjectPool& pool = ObjectPools::Get(tpl);
    EXPECT_EQ(pool.Count(), 2);
    // Taking a copy back and handing it out again leaves it on the unavailable list once, so two
    // are out and not three.
    EXPECT_EQ(pool.UnavailableCount(), 2u);
}

// Without a position reset the copy keeps its place in the world, not its local numbers: at world
// x 1 under a parent at x 10, its local x becomes -9. With a reset it sits at the parent's origin.
TEST_F(PoolFixture, GetUnderAParentKeepsOrResetsThePlacement) {
    Coin& tpl = TemplateOf(coins);
    const Vec3 templateWorld{1, 2, 3};
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        Coin* (*get)(Coin&, Transform*);
        bool active;
        bool positionReset;
        bool scaleAndRotationReset;
    };
    const Case cases[] = {
        {"keep", [](Coin& t, Transform* p) { return t.Get<Coin>(p, PoolReset::None); }, true, false, false},
        {"reset position", [](Coin& t, Transform* p) { return t.Get<Coin>(p, PoolReset::Position); }, true, true,
         false},
        {"reset, hidden", [](Coin& t, Transform* p) { return t.Get<Coin>(p, PoolReset::Local, PoolCopy::Hidden); },
         false, true, true},
        {"keep, shown", [](Coin& t, Transform* p) { return t.Get<Coin>(p, PoolReset::None, PoolCopy::Active); }, true,
         false, false},
    };
    // Each case takes a fresh copy (none is given back), standing where the recipe puts it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Coin* copy = c.get(tpl, &parent.GetTransform());
        ASSERT_NE(copy, nullptr);
        const Transform& t = copy->GetTransform();
        EXPECT_EQ(copy->Object().Parent(), &parent);
        EXPECT_EQ(copy->Object().ActiveSelf(), c.active);
        if (c.positionReset) {
            EXPECT_EQ(t.LocalPosition(), Vec3::Zero());
        } else {
            EXPECT_NEAR(t.Position().x, templateWorld.x, 1e-4f);
            EXPECT_NEAR(t.Position().z, templateWorld.z, 1e-4f);
        }
        if (c.scaleAndRotationReset) {
            EXPECT_EQ(t.LocalScale(), Vec3::One());
            EXPECT_EQ(t.LocalRotation(), Quat::Identity());
        } else {
            EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
        }
    }
}

TEST_F(PoolFixture, ReturnHidesAndDetachesWhileReturnShownStaysInPlace) {
    Coin& tpl = TemplateOf(coins);
    ObjectPool& pool = ObjectPools::Get(tpl);
    Coin* copy = tpl.Get<Coin>(&parent.GetTransform(), PoolReset::Position);
    ASSERT_NE(copy, nullptr);

    // Being available depends on the pool's lists alone: the copy is free for the next Get
    // although it is still shown and attached.
    copy->Return(PoolCopy::Active, PoolParent::Keep);
    EXPECT_TRUE(copy->Object().ActiveSelf());
    EXPECT_EQ(copy->Object().Parent(), &parent);
    EXPECT_EQ(pool.AvailableCount(), 1u);

    EXPECT_EQ(tpl.Get<Coin>(PoolCopy::Active), copy);
    // Taken before the return, to show that detaching from the parent does not move the copy.
    const Vec3 world = copy->GetTransform().Position();
    copy->Return();
    EXPECT_FALSE(copy->Object().ActiveSelf());
    EXPECT_EQ(copy->Object().Parent(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), world);
    EXPECT_EQ(pool.AvailableCount(), 1u);
    EXPECT_EQ(pool.UnavailableCount(), 0u);
}

TEST_F(PoolFixture, ACopyGivenBackTwiceIsListedOnce) {
    // The cap hands the newest copy to a second holder; both holders then give it back.
    Coin& tpl = TemplateOf(pair);
    ObjectPool& pool = ObjectPools::Get(tpl);
    Coin* first = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(first, nullptr);
    Coin* second = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(second, nullptr);
    Coin* reclaimed = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(reclaimed, nullptr);
    ASSERT_EQ(reclaimed, second);
    // Both names point to the same copy, so the second return must do nothing. Listed twice, it
    // would give an available count of 2 and could later go to two holders without the cap being
    // reached.
    second->Return();
    reclaimed->Return();
    EXPECT_EQ(pool.AvailableCount(), 1u);
    EXPECT_EQ(pool.UnavailableCount(), 1u);
    Coin* next = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(next, nullptr);
    Coin* after = tpl.Get<Coin>(PoolCopy::Active);  // at the cap again: takes `next` back
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(next, second);
    EXPECT_EQ(after, second);
    EXPECT_TRUE(first->Object().ActiveSelf());
}

TEST_F(PoolFixture, ReturnAllSkipsTemplatesThatAreNotAllReturnable) {
    Template kept{"Kept", [](Scene& s, SceneObject* p) -> SceneObject& { return BuildCoin(s, p, 100, false); }};
    Template gems{"Gem", &BuildGem};
    Coin& returnable = TemplateOf(coins);
    Coin& notReturnable = TemplateOf(kept);
    Gem& gemTemplate = *gems.Prototype().GetComponent<Gem>();

    Coin* a = returnable.Get<Coin>(&parent.GetTransform(), PoolReset::None);
    ASSERT_NE(a, nullptr);
    Coin* b = notReturnable.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(b, nullptr);
    Gem* g = gemTemplate.Get<Gem>(PoolCopy::Active);
    ASSERT_NE(g, nullptr);
    ObjectPool& aPool = ObjectPools::Get(*a);
    ObjectPool& bPool = ObjectPools::Get(*b);
    ObjectPool& gPool = ObjectPools::Get(*g);
    EXPECT_EQ(ObjectPools::Get<Gem>(), &gPool);

    // Called through a copy whose template is not all-returnable, so its own pool keeps it out.
    b->ReturnAll();
    EXPECT_EQ(bPool.UnavailableCount(), 1u);

    // The types listed are the exceptions: the gem stays out while the ordinary coin goes back.
    ObjectPools::ReturnAll({std::type_index(typeid(Gem))});
    EXPECT_EQ(gPool.UnavailableCount(), 1u);
    EXPECT_EQ(aPool.AvailableCount(), 1u);
    // Back in the pool, but shown and where it was.
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_EQ(a->Object().Parent(), &parent);

    // With no exceptions the gem goes back as well, but the coin that is not all-returnable still
    // stays out.
    ObjectPools::ReturnAll();
    EXPECT_EQ(gPool.AvailableCount(), 1u);
    EXPECT_EQ(bPool.UnavailableCount(), 1u);
    EXPECT_EQ(bPool.AvailableCount(), 0u);
}

TEST_F(PoolFixture, DestroyedCopiesLeaveThePoolAndTheCapMakesOneMoreWhenNoneIsOut) {
    Template single{"Single", [](Scene& s, SceneObject* p) -> SceneObject& { return BuildCoin(s, p, 1, true); }};
    Coin& tpl = TemplateOf(single);
    ObjectPool& pool = ObjectPools::Get(tpl);
    WarningCapture warnings;

    // Destroyed while available: not handed out again, even in the same frame.
    Coin* doomed = tpl.Get<Coin>(&parent.GetTransform(), PoolReset::None);
    ASSERT_NE(doomed, nullptr);
    // Keeping the parent matters here: the copy is then destroyed together with the parent on the
    // next line.
    doomed->Return(PoolCopy::Hidden, PoolParent::Keep);
    scene.Destroy(parent);
    Coin* fresh = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, doomed);
    EXPECT_FALSE(fresh->Object().Destroyed());
    // Two copies have now been made against a cap of 1. None was out to take back, so the pool
    // went over the cap and warned instead of giving null.
    EXPECT_EQ(pool.Count(), 2);
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find("Should Fix."), std::string::npos);
    Frame();

    // Destroyed while out: forgotten once it is gone.
    scene.Destroy(fresh->Object());
    Frame();
    EXPECT_EQ(pool.UnavailableCount(), 0u);
    EXPECT_EQ(pool.AvailableCount(), 0u);
    EXPECT_NE(tpl.Get<Coin>(PoolCopy::Active), nullptr);
    // Count is the number of copies ever made by this pool, not of those alive: it reads 3
    // although the first two are gone.
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PoolFixture, ACopyThatNeverWokeStillLeavesItsPoolWhenDestroyed) {
    Template sleeper{"Sleeper",
                     [](Scene& s, SceneObject* p) -> SceneObject& { return BuildCoin(s, p, 100, true, false); }};
    Coin& tpl = TemplateOf(sleeper);
    Coin* copy = tpl.Get<Coin>(PoolCopy::Hidden);
    ASSERT_NE(copy, nullptr);
    // Confirms the premise: the pool cannot depend on anything the copy would set up on waking to
    // learn that it is destroyed.
    EXPECT_FALSE(copy->Awoken());
    scene.Destroy(copy->Object());
    Frame();
    ObjectPools::ReturnAll();  // must not reach the freed copy
    EXPECT_EQ(ObjectPools::Get(tpl).UnavailableCount(), 0u);
}

TEST_F(PoolFixture, WhatCannotBeCopiedGivesNothingAndSaysSo) {
    WarningCapture warnings;
    // Stands in the scene and belongs to no template, so there is no recipe to copy it from.
    Coin& loose = scene.CreateObject("Loose").AddComponent<Coin>(100, true);
    EXPECT_EQ(loose.Get<Coin>(PoolCopy::Active), nullptr);
    EXPECT_EQ(TemplateOf(coins).Get<Gem>(PoolCopy::Active), nullptr);  // the copy has no Gem
    ASSERT_EQ(warnings.messages.size(), 2u);
    for (const std::string& m : warnings.messages) EXPECT_NE(m.find("Must Fix."), std::string::npos) << m;
}

TEST_F(PoolFixture, RestartForgetsPoolsButKeepsCopies) {
    Coin& tpl = TemplateOf(coins);
    Coin* copy = tpl.Get<Coin>(PoolCopy::Active);
    ASSERT_NE(copy, nullptr);
    ObjectPools::Restart();
    EXPECT_EQ(ObjectPools::Count(), 0u);
    EXPECT_FALSE(copy->Object().Destroyed());
    // The new pool knows nothing of the old copy, so it makes another, and its count starts again
    // at 1.
    EXPECT_NE(tpl.Get<Coin>(PoolCopy::Active), copy);
    EXPECT_EQ(ObjectPools::Get(tpl).Count(), 1);
}

}  // namespace
