/*
 * Checks the popups that scale an object from one size to another, and two components that derive
 * a size from a rectangle or from the camera's aspect ratio. The popup tests are typed and run
 * once for each popup kind, so both must behave alike. Begin takes its first step at once, later
 * frames take the rest, and completion is recorded in a list of names whose order and content the
 * tests compare. The other tests build their own small scenes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/run/Run.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/animation/ParticleScaleWithAspect.h"
#include "game/animation/RectTransformScalePopup.h"
#include "game/animation/SetScaleToUI.h"
#include "game/animation/TransformScalePopup.h"
#include "game/animation/Vector3AnimationSettings.h"
#include "game/player/DefaultCamera.h"
#include "game/player/Followable.h"
#include "tests/game/animation/SceneFrames.h"
#include "tests/kit/LogCapture.h"

using namespace engine;
using namespace Hatchvale;
using AnimationTests::Frame;

namespace {

// Steps of a quarter of the duration, exact in binary, so the frame of completion is certain.
constexpr float STEP = 0.25f;

// T is the popup under test; what the fixture calls on it is the interface both kinds have to
// share.
template <class T>
struct PopupTest : ::testing::Test {
    PopupTest() {
        // Gives the clock a quarter second step before any Begin, which uses it for the first
        // step.
        Frame(scene, STEP);
        settings.Duration = 1;
        settings.From = {0, 0, 0};
        // A different target on each axis makes a swapped or skipped axis visible.
        settings.To = {2, 4, 6};
    }
    T& MakePopup() {
        SceneObject& object = scene.CreateObject("Popup");
        // Added for both kinds; the rectangle kind needs it, and the plain one has to work beside
        // it.
        object.AddComponent<RectTransform>();
        T& popup = object.AddComponent<T>();
        popup.OnBegin.Subscribe([this] { ++begins; });
        return popup;
    }
    // Reads the root created last, so a test that creates another root after its popup would read
    // the wrong object.
    Vec3 Scale() { return scene.Roots().back()->GetTransform().LocalScale(); }

    engine::Run run;  // declared first: it ends after everything else, and puts back what they changed
    Scene scene;
    Vector3AnimationSettings settings;
    std::vector<std::string> calls;
    int begins = 0;
};

using PopupKinds = ::testing::Types<TransformScalePopup, RectTransformScalePopup>;
TYPED_TEST_SUITE(PopupTest, PopupKinds);

void ExpectScale(Vec3 actual, Vec3 expected, const std::string& when) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << when;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << when;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << when;
}

TYPED_TEST(PopupTest, ScalesAlongTheCurveAndCompletesTheFrameAfterItsLastScale) {
    auto& popup = this->MakePopup();
    // Fixture members need this-> here, because the base class depends on the type parameter and
    // plain names would not be found.
    popup.Begin(this->settings, [this] { this->calls.push_back("done"); });
    EXPECT_EQ(this->begins, 1);
    // Linear curve: each frame adds a quarter; the fourth step overshoots to 1.25 and lands on To.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    // Step 0 is checked before any frame, since Begin has already applied it. Steps 3 and 4 both
    // show the full scale: the first stands exactly at 1, which does not end the run, and the next
    // passes it and is clamped.
    for (int frame = 0; frame < 5; ++frame) {
        if (frame > 0) Frame(this->scene, STEP);
        ExpectScale(this->Scale(), this->settings.To * expected[frame], "step " + std::to_string(frame));
        EXPECT_TRUE(this->calls.empty()) << frame;
    }
    Frame(this->scene, STEP);
    EXPECT_EQ(this->calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(popup.Running());
}

TYPED_TEST(PopupTest, WithoutShouldPopOnlyCompletesAndLeavesTheScale) {
    auto& popup = this->MakePopup();
    popup.ShouldPop(false);
    // The callback runs inside Begin without waiting for a frame, so a caller must be ready for it
    // before Begin returns.
    popup.Begin(this->settings, [this] { this->calls.push_back("done"); });
    EXPECT_EQ(this->calls, std::vector<std::string>{"done"});
    EXPECT_EQ(this->begins, 0);
    ExpectScale(this->Scale(), Vec3::One(), "skipped");
}

TYPED_TEST(PopupTest, ANewRunOrAStopAbandonsTheRunningOneWithoutItsCompletion) {
    auto& popup = this->MakePopup();
    popup.Begin(this->settings, [this] { this->calls.push_back("first"); });
    Frame(this->scene, STEP);
    Frame(this->scene, STEP);
    // Begun halfway through the first run, whose completion is dropped while OnBegin is raised
    // again.
    popup.Begin(this->settings, [this] { this->calls.push_back("second"); });
    ExpectScale(this->Scale(), this->settings.To * 0.25f, "restarted from From");
    EXPECT_EQ(this->begins, 2);
    // A run needs five frames after Begin, so eight would also bring out a late completion of the
    // abandoned one.
    for (int frame = 0; frame < 8; ++frame) Frame(this->scene, STEP);
    EXPECT_EQ(this->calls, std::vector<std::string>{"second"});

    popup.Begin(this->settings, [this] { this->calls.push_back("stopped"); });
    popup.StopAnimation();
    for (int frame = 0; frame < 8; ++frame) Frame(this->scene, STEP);
    EXPECT_EQ(this->calls, std::vector<std::string>{"second"});
    // The first step inside Begin had been applied; Stop neither undoes it nor jumps to the end.
    ExpectScale(this->Scale(), this->settings.To * 0.25f, "stopped where it was");
}

TYPED_TEST(PopupTest, ACompletionMayChainTheNextRun) {
    auto& popup = this->MakePopup();
    popup.Begin(this->settings, [this, &popup] {
        this->calls.push_back("grown");
        // Starts from inside the completion of the run before, so that run must be fully closed
        // before its callback is called, or it would end this one too.
        popup.BeginPopup(this->settings.To, Vec3::One(), 1, this->settings.AnimationCurve,
                         [this] { this->calls.push_back("settled"); });
    });
    // Two runs of about five frames each fit in twelve.
    for (int frame = 0; frame < 12; ++frame) Frame(this->scene, STEP);
    EXPECT_EQ(this->calls, (std::vector<std::string>{"grown", "settled"}));
    ExpectScale(this->Scale(), Vec3::One(), "settled");
}

TYPED_TEST(PopupTest, WithoutDurationItLandsAtOnceAndInstantSetsNeedNoFrames) {
    auto& popup = this->MakePopup();
    popup.BeginPopup({0, 0, 0}, {3, 3, 3}, 0, this->settings.AnimationCurve, [this] { this->calls.push_back("done"); });
    // Checked before any frame: the end scale is applied within BeginPopup.
    ExpectScale(this->Scale(), {3, 3, 3}, "no duration");
    Frame(this->scene, 0);  // a frame that took no time must not turn the scale into NaN
    EXPECT_EQ(this->calls, std::vector<std::string>{"done"});
    ExpectScale(this->Scale(), {3, 3, 3}, "completed");

    popup.BeginPopupInstantly(this->settings);
    ExpectScale(this->Scale(), this->settings.To, "instantly");
    popup.ResetTo1();
    ExpectScale(this->Scale(), Vec3::One(), "reset");
    // The single count comes from BeginPopup; BeginPopupInstantly and ResetTo1 do not raise
    // OnBegin.
    EXPECT_EQ(this->begins, 1);
}

TEST(RectTransformScalePopup, WithoutARectangleItStillKeepsTimeAndCompletes) {
    engine::Run run;
    Scene scene;
    Frame(scene, STEP);
    Hatchvale::Testing::LogCapture log;
    auto& popup = scene.CreateObject("Bare").AddComponent<RectTransformScalePopup>();
    int done = 0;
    const Curve linear = Curve::Linear();
    popup.BeginPopup({0, 0, 0}, {2, 2, 2}, 0.5f, linear, [&done] { ++done; });
    // Steps of 0.25 over 0.5 s are halves: 0.5 in BeginPopup, then 1.0 and 1.5, and completion on
    // the third frame.
    for (int frame = 0; frame < 4; ++frame) Frame(scene, STEP);
    // The whole list is compared, so the warning must come once and not on each frame.
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{"RectTransformScalePopup :: Bare has no RectTransform to scale. Must Fix."});
    EXPECT_EQ(done, 1);
    ExpectScale(popup.GetTransform().LocalScale(), Vec3::One(), "untouched");
}

TEST(SetScaleToUI, FitsAFractionOfTheRectangleHeightInFrontOfTheCanvas) {
    Scene scene;
    auto& rect = scene.CreateObject("Frame").AddComponent<RectTransform>();
    rect.SizeDelta({300, 200});
    auto& fit = scene.CreateObject("Model").AddComponent<SetScaleToUI>();
    // Without a rectangle Fit must return without touching the transform.
    fit.Fit();
    ExpectScale(fit.GetTransform().LocalScale(), Vec3::One(), "no rectangle: nothing");

    fit.SetRectTransform(&rect);
    fit.Fit();
    ExpectScale(fit.GetTransform().LocalScale(), {180, 180, 180}, "0.9 of 200");
    // The model is 180 high, so half of it is 90 below the origin.
    ExpectScale(fit.GetTransform().LocalPosition(), {0, -90, SetScaleToUI::DEPTH}, "hangs half below");
}

TEST(ParticleScaleWithAspect, MapsTheAspectRatioBetweenTheLargestAndSmallestSize) {
    ParticleScaleWithAspect scaler;
    struct Case {
        float aspect, size;
    };
    // Outside 0.46153846 to 0.75 the size is held at the nearer end. Between them it falls in a
    // line: 0.6 is 0.48 of the way, and 0.1 - 0.48 * 0.035 = 0.0832.
    const Case cases[] = {{0.4f, 0.1f}, {0.46153846f, 0.1f}, {0.6f, 0.0832f}, {0.75f, 0.065f}, {1.0f, 0.065f}};
    for (const Case& c : cases) EXPECT_NEAR(scaler.SizeFor(c.aspect), c.size, 1e-4f) << c.aspect;

    // Makes both ends of the range equal, where an unguarded division by the span would be by
    // zero.
    scaler.IPad = scaler.IPhoneX;
    EXPECT_FLOAT_EQ(scaler.SizeFor(0.6f), ParticleScaleWithAspect::MAX) << "no range: no NaN";
}

TEST(ParticleScaleWithAspect, FollowsTheViewCameraAfterTheFrame) {
    engine::Run run;
    {
        Scene scene;
        ParticleScaleWithAspect* built = nullptr;
        ParticleEmitter* sparksEmitter = nullptr;
        {
            // The camera, followable and emitter are all wired before this scope closes; the
            // pointers declared outside it let the test reach them afterwards.
            Scene::BuildScope build(scene);
            SceneObject& view = scene.CreateObject("View");
            auto& camera = view.AddComponent<Camera>();
            // An aspect ratio of 600 / 1000 = 0.6, the middle case of the table above.
            camera.OverridePixelSize(600, 1000);
            auto& follow = view.AddComponent<DefaultCamera>();
            follow.SetCamera(&camera);
            follow.SetFollowable(&scene.CreateObject("Player").AddComponent<Followable>());
            SceneObject& sparks = scene.CreateObject("Sparks");
            sparksEmitter = &sparks.AddComponent<ParticleEmitter>();
            built = &sparks.AddComponent<ParticleScaleWithAspect>();
            built->SetRenderer(sparksEmitter);
        }
        ParticleScaleWithAspect& scaler = *built;
        ParticleEmitter& emitter = *sparksEmitter;
        // Called directly, so the result depends on this one update and no frame has to run.
        scaler.LateUpdate();
        EXPECT_NEAR(emitter.MaxParticleSize(), 0.0832f, 1e-4f);
    }
}

}  // namespace
