/*
 * Follows resource balances onto the strip that lists them: an entry comes when a balance rises
 * above zero, floats a label for each gain or group of close gains, pops when played and leaves at
 * zero. The fixture registers the kinds in an asset library and builds entries and gain labels
 * from templates; Start then joins balances and strip in one scene. Tests change balances, step
 * frames and read texts, positions and scales. Starting balances must be filled in before Start,
 * and Balance works only after it. Entries and gain labels are pooled, so a hidden one may come
 * back as the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/core/DeltaTime.h"
#include "game/animation/PercentageBasedTransformPositionSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/core/MonoServices.h"
#include "game/core/ObjectPools.h"
#include "game/core/WaitTime.h"
#include "game/economy/BalanceProvider.h"
#include "game/economy/DiscludeResources.h"
#include "game/economy/Resources.h"
#include "game/persistence/SaveManager.h"
#include "game/ui/UI_DefaultIntLabel.h"
#include "game/ui/UI_Resource.h"
#include "game/ui/UI_ResourceGain.h"
#include "game/ui/UI_ResourceGainAnimation.h"
#include "game/ui/UI_ResourceProvider.h"
#include "game/ui/UI_Resources.h"
#include "game/ui/UI_SpecificResourceProvider.h"
#include "tests/kit/LogCapture.h"

namespace {

using namespace engine;
using namespace Hatchvale;

// Frames of an eighth of a second: the merge window (0.16 s) closes between the first and second
// frame, and a gain label's half-second drift takes four.
constexpr float STEP = 0.125f;

constexpr const char* NO_ENTRY = "Such UI_Resource Doesn't Exist In Dictionary. Returning Null. Should Fix.";

// The strip has no entry for `type`, and says so when asked.
void ExpectUnlisted(const UI_Resources& strip, const ResourceType* type) {
    // Captures before asking, and compares the whole list, so that a second message would fail as
    // well as none.
    Testing::LogCapture log;
    EXPECT_EQ(strip.Get(type), nullptr);
    EXPECT_EQ(log.warnings, std::vector<std::string>{NO_ENTRY});
}

// Puts a text and the integer label that writes it on the same object. The extra is the prefix:
// "+" turns a gain of 5 into +5, an empty one leaves the plain balance.
Text& LabelText(SceneObject& object, const char* extra) {
    Text& text = object.AddComponent<Text>();
    auto& label = object.AddComponent<UI_DefaultIntLabel>();
    label.SetText(&text);
    label.SetExtra(extra);
    return text;
}

// Wood, Stone and the unlocked-lands counter; nothing starts above zero unless a test says so. Each saved kind has an
// entry template; the strip leaves the counter out.
struct ResourceStripTest : ::testing::Test {
    ResourceStripTest() {
        // The group is registered before Kind adds to it under the same name.
        library.RegisterKind<ResourceType>("Resources");
        wood = Kind("Wood");
        stone = Kind("Stone");
        lands = Kind("UnlockedLands");
        AssetLibrary::SetMain(&library);
        // Half a second is four frames of STEP, so each frame moves a drift or a pop on by a
        // quarter.
        gainCurve.Duration = 0.5f;
        gainPath.To = {30, 60, 0};
        popCurve.Duration = 0.5f;
        popScale.From = {1, 1, 1};
        popScale.To = {2, 2, 2};
        // Makes STEP the current frame time before a test begins, because animations take their
        // first step in the call that starts them.
        engine.Frame(STEP);
    }
    // The main library is a global pointer, so it is cleared before the library member is
    // destroyed.
    ~ResourceStripTest() override { AssetLibrary::SetMain(nullptr); }

    // The library takes ownership of the new type; the returned pointer is good for as long as the
    // library lives.
    const ResourceType* Kind(const char* name) {
        auto type = std::make_unique<ResourceType>();
        type->Name(name);
        return library.Add("Resources", name, std::move(type));
    }

    // Builds one floating gain label with its own animation and position setter. The path is not
    // set here: the entry holds it, together with the direction.
    SceneObject& BuildGain(Scene& scene, SceneObject* parent) {
        SceneObject& root = scene.CreateObject("Gain", parent);
        root.AddComponent<RectTransform>();
        LabelText(root, "+");
        auto& gain = root.AddComponent<UI_ResourceGain>();
        auto& percentage = root.AddComponent<PercentageAnimation>();
        percentage.SetDeltaTime(&clock);
        auto& setter = root.AddComponent<PercentageBasedTransformPositionSetter>();
        setter.SetTransform(&root.GetTransform());
        // Finds the label by its base type, so LabelText must have run on this object first.
        gain.SetLabel(root.GetComponent<UI_IntLabel>());
        gain.SetPercentage(&percentage);
        gain.SetSetter(&setter);
        gain.SetDurationCurve(&gainCurve);
        return root;
    }
    // Builds one strip entry: the balance text and the gain holder as children, and on the root
    // the pop that scales the whole entry. The gain path, both curves and the pop's scales belong
    // to the fixture and are shared by every entry.
    SceneObject& BuildEntry(Scene& scene, SceneObject* parent, const ResourceType* type) {
        SceneObject& root = scene.CreateObject(type->Name(), parent);
        root.AddComponent<RectTransform>();
        auto& entry = root.AddComponent<UI_Resource>();
        // Created before the gain holder, so that Shown, which takes the first text it finds,
        // reads the balance and not a floating gain.
        SceneObject& text = scene.CreateObject("Balance", &root);
        LabelText(text, "");
        SceneObject& gains = scene.CreateObject("Gains", &root);
        auto& pop = root.AddComponent<UI_ResourceGainAnimation>();
        // Drives only the pop; each gain label has an animation of its own.
        auto& percentage = root.AddComponent<PercentageAnimation>();
        percentage.SetDeltaTime(&clock);
        auto& scale = root.AddComponent<PercentageBasedTransformScaleSetter>();
        scale.SetTransform(&root.GetTransform());
        pop.SetPercentage(&percentage);
        pop.SetSetter(&scale);
        pop.SetDurationCurve(&popCurve);
        pop.SetFromTo(&popScale);
        entry.SetType(type);
        entry.SetLabel(text.GetComponent<UI_IntLabel>());
        entry.SetAttraction(&scene.CreateObject("Attraction", &root).GetTransform());
        entry.SetAnimation(&pop);
        entry.SetWait(&root.AddComponent<WaitTime>());
        entry.SetGain(gainTemplate.PrototypeComponent<UI_ResourceGain>());
        entry.SetHolder(&gains.AddComponent<RectTransform>());
        entry.SetFromTo(&gainPath);
        entry.SetDefaultRight(true);
        return root;
    }

    // Builds the services and the strip in one scope that closes on return, so everything is wired
    // by then and a starting balance is already listed when the caller gets the strip.
    UI_Resources& Start() {
        Scene::BuildScope load(engine.GetScene());
        SceneObject& services = engine.GetScene().CreateObject("Services");
        services.AddComponent<SaveManager>();
        resources = &services.AddComponent<Resources>();
        // The counter is left out in two places: here for the balances, and in the strip's own
        // list further down.
        resources->SetDisclude(lands);
        resources->SetStarting(&starting);
        // Even the counter has an entry template here, so its absence from the strip comes from
        // the discludes and not from a missing template.
        provider.Groups({{wood, woodTemplate.PrototypeComponent<UI_Resource>()},
                         {stone, stoneTemplate.PrototypeComponent<UI_Resource>()},
                         {lands, landsTemplate.PrototypeComponent<UI_Resource>()}});
        discludes.ResourcesList({lands});
        SceneObject& strip = engine.GetScene().CreateObject("Strip");
        holder = &strip.AddComponent<RectTransform>();
        auto& list = strip.AddComponent<UI_Resources>();
        list.SetHolder(holder);
        list.SetDiscludes(&discludes);
        list.SetProvider(&provider);
        return list;
    }

    // Needs Start to have run, since the balances are null until then.
    IResource& Balance(const ResourceType* type) { return *resources->Get(type); }
    std::string Shown(UI_Resource& entry) {
        const Text* text = entry.Object().GetComponentInChildren<Text>();
        // A readable stand-by text makes a missing component fail the comparison, not crash the
        // test.
        return text ? text->Value() : "(no text)";
    }
    // The gain labels now floating, in hierarchy order.
    std::vector<UI_ResourceGain*> Gains() {
        std::vector<UI_ResourceGain*> gains;
        // Only active labels are found, so those waiting in their pool do not count.
        engine.GetScene().FindAllActive(gains);
        return gains;
    }
    std::vector<std::string> GainTexts() {
        std::vector<std::string> texts;
        for (UI_ResourceGain* gain : Gains())
            if (const Text* text = gain->GetComponent<Text>()) texts.push_back(text->Value());
        return texts;
    }

    // Declared before the engine, so it is destroyed after it.
    AssetLibrary library;
    Engine engine;
    const ResourceType* wood = nullptr;
    const ResourceType* stone = nullptr;
    const ResourceType* lands = nullptr;
    DefaultDeltaTime clock;  // the game's clock, as the recipes give every animation
    DurationCurve gainCurve;
    Vector3FromTo gainPath;
    DurationCurve popCurve;
    Vector3FromTo popScale;
    BalanceProvider starting;
    UI_ResourceProvider provider;
    DiscludeResources discludes;
    Resources* resources = nullptr;
    RectTransform* holder = nullptr;
    // The builders capture the fixture, not the kinds: the type pointers are still null when these
    // members are initialised and are read only when a template is built.
    Template gainTemplate{"Gain", [this](Scene& s, SceneObject* p) -> SceneObject& { return BuildGain(s, p); }};
    Template woodTemplate{"WoodEntry",
                          [this](Scene& s, SceneObject* p) -> SceneObject& { return BuildEntry(s, p, wood); }};
    Template stoneTemplate{"StoneEntry",
                           [this](Scene& s, SceneObject* p) -> SceneObject& { return BuildEntry(s, p, stone); }};
    Template landsTemplate{"LandsEntry",
                           [this](Scene& s, SceneObject* p) -> SceneObject& { return BuildEntry(s, p, lands); }};
};

TEST_F(ResourceStripTest, AnEntryComesWithTheFirstGainAndGoesAtZero) {
    // Filled in before Start, which hands it to the balances as their opening amounts.
    starting.Groups({{stone, 4}});
    UI_Resources& strip = Start();
    EXPECT_EQ(strip.Count(), 1u) << "a balance above zero at start is listed at once";
    ASSERT_NE(strip.Get(stone), nullptr);
    EXPECT_EQ(Shown(*strip.Get(stone)), "4");
    ExpectUnlisted(strip, wood);

    Balance(wood).Add(5);
    UI_Resource* entry = strip.Get(wood);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Shown(*entry), "5");
    EXPECT_EQ(GainTexts(), std::vector<std::string>{"+5"}) << "the gain that brought the entry shows on it";
    EXPECT_EQ(entry->GetTransform().Parent(), &holder->GetTransform());

    Balance(wood).Remove(2);
    EXPECT_EQ(Shown(*entry), "3") << "the entry keeps its own text";
    // Takes the balance from 3 to exactly 0, which removes the entry.
    Balance(wood).Remove(3);
    ExpectUnlisted(strip, wood);
    EXPECT_FALSE(entry->Object().ActiveSelf());
    EXPECT_EQ(entry->GetTransform().Parent(), &holder->GetTransform()) << "kept under the strip, in its pool";
    EXPECT_TRUE(Gains().empty()) << "its gain labels leave with it";

    Balance(wood).Add(2);
    EXPECT_EQ(strip.Get(wood), entry) << "the same entry, back from its pool";
    EXPECT_EQ(Shown(*entry), "2");
    EXPECT_EQ(GainTexts(), std::vector<std::string>{"+2"});

    Balance(lands).Add(9);
    // Stone and Wood are the two; the 9 lands add no third.
    EXPECT_EQ(strip.Count(), 2u) << "the discluded counter is never listed";
}

TEST_F(ResourceStripTest, GainsWithinTheMergeWindowShareOneLabel) {
    Start();
    IResource& balance = Balance(wood);
    // Three gains with no frame between them add up on one label: 1 + 1 + 1.
    balance.Add(1);
    balance.Add(1);
    balance.Add(1);
    EXPECT_EQ(GainTexts(), std::vector<std::string>{"+3"});
    engine.Frame(STEP);  // 0.125 s: still within the window
    balance.Add(2);
    EXPECT_EQ(GainTexts(), std::vector<std::string>{"+5"});
    engine.Frame(STEP);  // 0.25 s: the window has closed
    // The window runs from the first gain and is not extended by the one at 0.125 s. Measured from
    // that later gain only 0.125 s would have passed, and this 1 would have joined the +5.
    balance.Add(1);
    EXPECT_EQ(GainTexts(), (std::vector<std::string>{"+5", "+1"}));

    // The newer label needs four frames for its drift; six leave room for its return.
    for (int frame = 0; frame < 6; ++frame) engine.Frame(STEP);
    EXPECT_TRUE(Gains().empty()) << "labels return to their pool after their drift";
    // The pool is found through the prototype's identity, and it must have no label still out.
    EXPECT_EQ(ObjectPools::Find(gainTemplate.PrototypeComponent<UI_ResourceGain>()->Identity())->UnavailableCount(),
              0u);
}

TEST_F(ResourceStripTest, AGainOfNothingShowsNoLabel) {
    Start();
    IResource& balance = Balance(wood);
    balance.Add(2);
    // Clears the label of the first gain, so that one found after adding 0 could only come from
    // that call. The balance is still 2, so the entry is listed all along.
    for (int frame = 0; frame < 8; ++frame) engine.Frame(STEP);
    ASSERT_TRUE(Gains().empty());
    balance.Add(0);
    EXPECT_TRUE(Gains().empty());
}

TEST_F(ResourceStripTest, GainLabelsDriftToTheEntrySideAndLeaveTheSharedPathAlone) {
    UI_Resources& strip = Start();
    struct Case {
        bool right;
        float endX;
    };
    // Left mirrors the path's end from x 30 to -30 and leaves y at 60. Going left, right and left
    // again would reveal a mirrored value written back into the shared path.
    for (const Case c : {Case{false, -30}, Case{true, 30}, Case{false, -30}}) {
        // Brings the entry up in the first case, since a direction can be set only on a listed
        // entry. Its label is not the one measured.
        Balance(stone).Add(1);
        UI_Resource* entry = strip.Get(stone);
        ASSERT_NE(entry, nullptr);
        entry->SetDirection(c.right);
        // 0.25 s is past the 0.16 s window, so the next gain gets a new label with the new
        // direction.
        for (int frame = 0; frame < 2; ++frame) engine.Frame(STEP);  // let the last window close
        Balance(stone).Add(1);
        // The earlier label may still be drifting; the last in hierarchy order is the new one.
        UI_ResourceGain* gain = Gains().back();
        // The first step came with the gain, so three more frames make up the half second. The
        // position is read now, before the label goes back to its pool.
        for (int frame = 0; frame < 3; ++frame) engine.Frame(STEP);  // the drift's last step
        const Vec3 end = gain->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(end.x, c.endX) << c.right;
        EXPECT_FLOAT_EQ(end.y, 60) << c.right;
        // Lets the labels finish, so the next case starts with none afloat.
        for (int frame = 0; frame < 4; ++frame) engine.Frame(STEP);
    }
    EXPECT_FLOAT_EQ(gainPath.To.x, 30) << "the asset every entry shares";
}

TEST_F(ResourceStripTest, ALandingParticleRestartsThePopOfAShownEntry) {
    UI_Resources& strip = Start();
    Balance(wood).Add(1);
    UI_Resource& entry = *strip.Get(wood);
    entry.Play();
    // Play takes its first step at once: 0.125 of 0.5 s is a quarter of the way from scale 1 to 2.
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1.25f);
    engine.Frame(STEP);
    engine.Frame(STEP);
    // Two more frames make three quarters of the pop.
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1.75f);
    entry.Play();
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1.25f) << "cut off and started again";

    Balance(wood).Remove(1);
    entry.Play();  // hidden: nothing to pop, nothing to break
    Balance(wood).Add(1);
    // The pop was cut off at 1.25, yet the entry returns at 1: hiding it leaves no scale behind.
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1) << "shown again at its natural size";
}

TEST_F(ResourceStripTest, AnEntryHiddenMidPopEndsTheRunAndPopsAfreshWhenShown) {
    UI_Resources& strip = Start();
    Balance(wood).Add(1);
    UI_Resource& entry = *strip.Get(wood);
    // The animation on the entry's root is the pop's, and the pooled entry keeps it, so the
    // reference stays good while the entry is hidden.
    const PercentageAnimation& pop = *entry.GetComponent<PercentageAnimation>();
    entry.Play();
    engine.Frame(STEP);
    ASSERT_TRUE(pop.Playing());

    // Takes the balance to zero and hides the entry after two of the pop's four steps.
    Balance(wood).Remove(1);
    EXPECT_FALSE(pop.Playing()) << "a run that died with the entry does not count as playing";
    Balance(wood).Add(1);
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1);
    // The new run starts at the first quarter and does not resume the half-finished one.
    entry.Play();
    EXPECT_TRUE(pop.Playing());
    EXPECT_FLOAT_EQ(entry.GetTransform().LocalScale().x, 1.25f) << "from the beginning";
}

TEST_F(ResourceStripTest, ParticlesFindTheStripEntryOrAFixedOneForALeftOutKind) {
    UI_Resources& strip = Start();
    // Declared outside the block below, so that the build scope has closed before the objects are
    // used.
    SceneObject* fixedObject = nullptr;
    UI_SpecificResourceProvider* built = nullptr;
    {
        Scene::BuildScope build(engine.GetScene());
        // Has no parent and so stands outside the strip, as a fixed target for the kind the strip
        // leaves out.
        fixedObject = &BuildEntry(engine.GetScene(), nullptr, lands);
        built = &engine.GetScene().CreateObject("Targets").AddComponent<UI_SpecificResourceProvider>();
    }
    auto* fixed = fixedObject->GetComponent<UI_Resource>();
    UI_SpecificResourceProvider& targets = *built;
    targets.SetResources(&strip);
    targets.SetDiscludes({fixed});
    ASSERT_EQ(MonoServices::Get<UI_SpecificResourceProvider>(), &targets);

    // The strip never lists this kind, so the answer comes from the fixed entries.
    EXPECT_EQ(targets.Get(lands), fixed);
    {
        Testing::LogCapture log;  // a kind not yet on the strip: the strip says it has no entry
        EXPECT_EQ(targets.Get(wood), nullptr);
        EXPECT_FALSE(targets.AttractionPosition(wood).has_value());
        // Both calls ask the strip, and each leaves one message.
        EXPECT_EQ(log.warnings, std::vector<std::string>(2, NO_ENTRY));
    }

    Balance(wood).Add(3);
    UI_Resource* entry = strip.Get(wood);
    EXPECT_EQ(targets.Get(wood), entry);
    // Moves the attraction point alone, so the x of 7 read back shows that it, and not the entry's
    // own position, is the target.
    entry->Attraction()->Position({7, 8, 0});
    // An ASSERT, because the next line reads the optional's value.
    ASSERT_TRUE(targets.AttractionPosition(wood).has_value());
    EXPECT_FLOAT_EQ(targets.AttractionPosition(wood)->x, 7);

    fixedObject->SetActive(false);
    EXPECT_FALSE(targets.AttractionPosition(lands).has_value()) << "a hidden entry is no target";
}

}  // namespace
