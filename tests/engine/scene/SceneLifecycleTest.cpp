/*
 * Checks the life of scene objects and components: when their callbacks run, what lookups find,
 * and which counters move when the tree or a transform changes. Probe components write each
 * callback into one shared log, and the tests compare that log with the exact sequence they
 * expect. Objects wake at once when they are made active, or together when a build scope closes,
 * while destruction takes effect in two steps, the second at the end of the frame. The fixture's
 * Frame runs the scene's phases in the order the callbacks rely on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// One log for all probes, so that the order between components can be compared as well as the
// order within one. It outlives each test, which is why SetUp empties it.
std::vector<std::string> g_calls;

struct Probe : Component {
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

// Overrides no callback, so it has nothing to run in a frame and serves to change an object's
// shape without touching the log.
struct Quiet : Component {};

// Looks for a Probe from within its own Awake and notes whether that one had woken yet. The flag
// starts as true, so a false afterwards shows that Awake really ran.
struct Finder : Component {
    Probe* found = nullptr;
    bool foundAwake = true;
    void Awake() override {
        found = GetScene().FindFirstActive<Probe>();
        foundAwake = found && found->Awoken();
    }
};

struct SceneFixture : ::testing::Test {
    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    void SetUp() override { g_calls.clear(); }
    // Runs one frame of a sixtieth of a second. Time moves first so that the phases see the new
    // frame, RunStart comes before RunUpdate so that a component's Start precedes its first
    // Update, and EndOfFrame comes last because it carries out the pending destructions.
    void Frame(Scene& s) {
        Time::BeginFrame(1.0f / 60);
        s.RunFixedUpdate();
        s.RunStart();
        s.RunUpdate();
        s.RunRoutines();
        s.RunLateUpdate();
        s.EndOfFrame();
    }
};

using Calls = std::vector<std::string>;

TEST_F(SceneFixture, BatchConstructsEverythingBeforeWakingInCreationOrder) {
    Scene scene;
    Finder* finder = nullptr;
    {
        // While this scope lives, objects and components are constructed but not woken. Its end
        // wakes them in creation order, so Finder on "a" runs its Awake before the probe on "b",
        // yet already finds it.
        Scene::BuildScope load(scene);
        auto& a = scene.CreateObject("a");
        finder = &a.AddComponent<Finder>();
        scene.CreateObject("b").AddComponent<Probe>("b");
        EXPECT_TRUE(g_calls.empty());
    }
    ASSERT_NE(finder->found, nullptr);
    EXPECT_FALSE(finder->foundAwake);  // found before its own Awake ran
    EXPECT_EQ(g_calls, (Calls{"b.Awake", "b.OnEnable"}));
    Frame(scene);
    EXPECT_EQ(g_calls, (Calls{"b.Awake", "b.OnEnable", "b.Start", "b.Update"}));
}

TEST_F(SceneFixture, InactiveObjectWakesWhenFirstActivatedAndDeactivationDisables) {
    Scene scene;
    auto& parent = scene.CreateObject("parent");
    // Switched off before the child exists, so the child is active itself but not in the
    // hierarchy, and adding a component to it calls nothing.
    parent.SetActive(false);
    auto& child = scene.CreateObject("child", &parent);
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    // Awake runs once in a component's life, while OnEnable runs again at each activation. The
    // second round therefore adds only OnDisable and OnEnable.
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneFixture, DestroyIsImmediateForLivenessAndDeferredForCallbacks) {
    Scene scene;
    auto& obj = scene.CreateObject("x");
    auto& probe = obj.AddComponent<Probe>("x");
    Ref<Probe> ref(&probe);
    Frame(scene);
    g_calls.clear();
    // From this call on, handles read as dead and lookups pass the object by, but OnDisable and
    // OnDestroy wait for EndOfFrame. Code still running in the frame is thus not interrupted by
    // those callbacks.
    scene.Destroy(obj);
    EXPECT_FALSE(ref.Alive());
    EXPECT_EQ(scene.FindFirstActive<Probe>(), nullptr);
    EXPECT_TRUE(g_calls.empty());
    scene.EndOfFrame();
    EXPECT_EQ(g_calls, (Calls{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // A new object may reuse the slot; the old handle stays dead.
    auto& again = scene.CreateObject("y");
    again.AddComponent<Quiet>();
    EXPECT_FALSE(ref.Alive());
}

TEST_F(SceneFixture, OnlyOverridingComponentsTick) {
    // Settled at compile time from the overrides of the class. Probe also overrides Start and the
    // enabling callbacks, but these do not count as ticks, so only TICK_UPDATE is set.
    static_assert(SceneObject::TicksOf<Quiet>() == 0);
    static_assert(SceneObject::TicksOf<Probe>() == TICK_UPDATE);
}

TEST_F(SceneFixture, LookupsFollowHierarchyAndActivity) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& hidden = scene.CreateObject("hidden", &root);
    hidden.SetActive(false);
    // This probe has never woken, as its object was already inactive. It comes before the shown
    // one in the tree, so a lookup that includes inactive objects returns it first, and one that
    // leaves them out must step over it.
    auto& inner = hidden.AddComponent<Probe>("hidden");
    auto& shown = scene.CreateObject("shown", &root).AddComponent<Probe>("shown");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(false), &shown);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &inner);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(scene.FindFirstActive<Probe>(), &shown);
}

// Lists kept of what lies in the tree are gathered again when the tree version moves, so every
// change of shape must move it, and activity alone must not.
TEST_F(SceneFixture, TreeVersionMovesWithEveryChangeOfShapeAndNotWithActivity) {
    Scene scene;
    auto& root = scene.CreateObject("root");
    auto& child = scene.CreateObject("child", &root);
    auto& other = scene.CreateObject("other");
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool moves;
    };
    // The cases run in order on one scene: child is moved under other before other is destroyed.
    // The destruction has to move the version at once, since no EndOfFrame runs in between.
    const Case cases[] = {
        {"an object made", [&] { scene.CreateObject("made", &root); }, true},
        {"a component added", [&] { child.AddComponent<Quiet>(); }, true},
        {"a parent changed", [&] { child.GetTransform().SetParent(&other.GetTransform()); }, true},
        {"an object destroyed", [&] { scene.Destroy(other); }, true},
        {"an object hidden", [&] { root.SetActive(false); }, false},
        {"a position set",
         [&] {
             root.GetTransform().Position({1, 2, 3});
         },
         false},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = scene.TreeVersion();
        c.apply();
        EXPECT_EQ(scene.TreeVersion() != before, c.moves) << c.change;
    }

    // An object's own count moves only for changes in its subtree, both ends of a move included.
    auto& left = scene.CreateObject("left");
    auto& right = scene.CreateObject("right");
    // Builds left, branch, leaf as a chain, so the bud added below leaf is a change three levels
    // under left.
    auto& leaf = scene.CreateObject("leaf", &scene.CreateObject("branch", &left));
    const std::uint64_t leftBefore = left.TreeVersion(), rightBefore = right.TreeVersion();
    scene.CreateObject("bud", &leaf);
    EXPECT_GT(left.TreeVersion(), leftBefore) << "a change deep below counts at the top";
    EXPECT_EQ(right.TreeVersion(), rightBefore);
    // Read again because the bud has already moved left's count; the older number would pass even
    // if the reparenting counted for nothing. The count of right has not moved yet, so its first
    // reading still serves.
    const std::uint64_t leftMoved = left.TreeVersion();
    leaf.GetTransform().SetParent(&right.GetTransform());
    EXPECT_GT(left.TreeVersion(), leftMoved) << "the tree it left";
    EXPECT_GT(right.TreeVersion(), rightBefore) << "the tree it joined";
}

TEST_F(SceneFixture, TemplatesBuildInertPrototypesAndFreshInstances) {
    Scene scene;
    int builds = 0;
    // Builds the object anew at each call and counts the calls, which tells a fresh build from a
    // copy of the prototype.
    Template tpl("Thing", [&](Scene& s, SceneObject* parent) -> SceneObject& {
        ++builds;
        auto& o = s.CreateObject("Thing", parent);
        o.AddComponent<Probe>("t");
        return o;
    });
    // The prototype is a real object in the scene, but inert: it is inactive, its components do
    // not wake and lookups of active components do not find it.
    SceneObject& proto = tpl.Prototype();
    EXPECT_TRUE(proto.IsPrototype());
    EXPECT_FALSE(proto.ActiveInHierarchy());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(scene.FindFirstActive<Probe>(), nullptr);
    SceneObject& copy = scene.Instantiate(tpl, Vec3{1, 2, 3}, Quat::Identity());
    // One build for the prototype and one for the instance, so Instantiate runs the function again
    // and does not clone the prototype.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(copy.SourceTemplate(), &tpl);
    EXPECT_EQ(copy.GetTransform().Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(g_calls, (Calls{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(&tpl.Prototype(), &proto);
}

TEST_F(SceneFixture, TransformsComposeAndReparentKeepsWorldPosition) {
    Scene scene;
    auto& a = scene.CreateObject("a");
    a.GetTransform().LocalPosition({10, 0, 0});
    a.GetTransform().LocalRotation(Quat::Euler({0, 90, 0}));
    a.GetTransform().LocalScale({2, 2, 2});
    auto& b = scene.CreateObject("b", &a);
    // Scale applies first, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), turns into
    // (2, 0, 0) and ends at (12, 0, 0).
    b.GetTransform().LocalPosition({0, 0, 1});
    Vec3 p = b.GetTransform().Position();
    EXPECT_NEAR(p.x, 12, 1e-4);  // +Z turned 90 degrees about Y points along +X
    EXPECT_NEAR(p.z, 0, 1e-4);
    // The second argument asks to keep the place in the world. Without a parent the local values
    // must carry all of it, so the scale of 2 that came from a is now b's own.
    b.GetTransform().SetParent(nullptr, true);
    Vec3 q = b.GetTransform().Position();
    EXPECT_NEAR(q.x, 12, 1e-4);
    EXPECT_NEAR(b.GetTransform().LocalScale().x, 2, 1e-4);
    EXPECT_EQ(scene.Roots().size(), 2u);
    Quat look = Quat::LookRotation({1, 0, 0});
    Vec3 f = look * Vec3::Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
}

// A change anywhere up the chain, and only there, shows as a change since an earlier stamp;
// reading never counts.
TEST_F(SceneFixture, TransformChangesAreSeenFromBelowOnly) {
    Scene scene;
    Transform& root = scene.CreateObject("root").GetTransform();
    Transform& middle = scene.CreateObject("middle", &root.Object()).GetTransform();
    Transform& leaf = scene.CreateObject("leaf", &middle.Object()).GetTransform();
    Transform& sibling = scene.CreateObject("sibling", &root.Object()).GetTransform();
    Transform& elsewhere = scene.CreateObject("elsewhere").GetTransform();
    // The cases build on each other: once middle hangs under elsewhere, moves of elsewhere reach
    // the leaf and moves of the old root no longer do. Writing a position counts as a change even
    // when the value is the same, unlike the camera's view version, which ignores it. The
    // functions capture nothing, so they fit a plain function pointer and receive the transforms
    // as arguments.
    const struct {
        const char* change;
        void (*apply)(Transform& root, Transform& middle, Transform& leaf, Transform& sibling, Transform& elsewhere);
        bool leafSees;
        bool middleSees;
    } cases[] = {
        {"reads",
         [](Transform& r, Transform& m, Transform& l, Transform&, Transform&) {
             (void)r.Position();
             (void)m.Rotation();
             (void)l.LossyScale();
         },
         false, false},
        {"the leaf moves",
         [](Transform&, Transform&, Transform& l, Transform&, Transform&) {
             l.LocalPosition({1, 0, 0});
         },
         true, false},
        {"the middle turns",
         [](Transform&, Transform& m, Transform&, Transform&, Transform&) {
             m.LocalRotation(Quat::Euler({0, 30, 0}));
         },
         true, true},
        {"the root scales",
         [](Transform& r, Transform&, Transform&, Transform&, Transform&) {
             r.LocalScale({2, 2, 2});
         },
         true, true},
        {"the root is set in place",
         [](Transform& r, Transform&, Transform&, Transform&, Transform&) { r.Position(r.Position()); }, true, true},
        {"the middle is set by world rotation",
         [](Transform&, Transform& m, Transform&, Transform&, Transform&) { m.Rotation(Quat::Identity()); }, true,
         true},
        {"a sibling moves",
         [](Transform&, Transform&, Transform&, Transform& s, Transform&) {
             s.LocalPosition({0, 1, 0});
         },
         false, false},
        {"another tree moves",
         [](Transform&, Transform&, Transform&, Transform&, Transform& e) {
             e.LocalPosition({0, 1, 0});
         },
         false, false},
        {"the middle changes parent",
         [](Transform&, Transform& m, Transform&, Transform&, Transform& e) { m.SetParent(&e); }, true, true},
        {"the new parent moves",
         [](Transform&, Transform&, Transform&, Transform&, Transform& e) {
             e.LocalPosition({0, 2, 0});
         },
         true, true},
        {"the old parent moves",
         [](Transform& r, Transform&, Transform&, Transform&, Transform&) {
             r.LocalPosition({0, 3, 0});
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // A stamp taken from the latest change anywhere, so one number can be compared with any
        // transform. Changes up to and including the stamp do not count, which is why the leaf
        // must report none before the case is applied.
        const std::uint64_t before = Transform::LatestChange();
        EXPECT_FALSE(leaf.ChangedSince(before));
        c.apply(root, middle, leaf, sibling, elsewhere);
        EXPECT_EQ(leaf.ChangedSince(before), c.leafSees);
        // The middle is checked beside the leaf to show the direction: a move of the leaf is seen
        // by the leaf alone, while a turn of the middle is seen by both.
        EXPECT_EQ(middle.ChangedSince(before), c.middleSees);
    }
}

}  // namespace
