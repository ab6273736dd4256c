/*
 * Builds the full-screen fader and the level report, and registers both as recipes. Each has its
 * controlling component on a root that stays active, and the builders mostly create parts and pass
 * their addresses to that component. In the report everything visible hangs under one child: the
 * shade and the confetti directly, the texts, the button and the unlocks grid inside the safe
 * area. The report and its celebration share the grid, the figures and the button, so those are
 * built before the celebration is wired.
 */
#include "content/FlowRecipes.h"

#include <iterator>
#include <vector>

#include "content/ContentLibrary.h"
#include "content/RecipeParts.h"
#include "content/ScreenRecipes.h"
#include "content/SoundRecipes.h"
#include "content/UiParts.h"
#include "engine/ui/LandscapeLayout.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/DurationCurve.h"
#include "game/animation/PercentageAnimation.h"
#include "game/animation/PercentageBasedImageColorSetter.h"
#include "game/animation/PercentageBasedTransformScaleSetter.h"
#include "game/animation/Vector3FromTo.h"
#include "game/audio/Audio.h"
#include "game/flow/UI_Fader.h"
#include "game/flow/UI_Report.h"
#include "game/flow/UI_ReportCelebration.h"
#include "game/animation/UI_Confetti.h"
#include "game/ui/UI_UnlocksHolder.h"
#include "content/PetRecipes.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_ButtonTransformScaleAnimationResponse.h"
#include "game/ui/UI_ButtonVolumeResponse.h"

namespace Hatchvale::Content {

using engine::SceneObject;

SceneObject& BuildFader(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Fader", parent);
    UiFill(root);
    auto& image = root.AddComponent<engine::Image>();
    image.Sprite("White");
    // The picture covers the whole screen, so it must not catch touches, or it would block what
    // lies under it even when clear.
    image.RaycastTarget(false);
    // Both parts sit on the root: the animation supplies a percentage and the setter turns it into
    // the image's colour. The fader below gets the two of them and the settings for either
    // direction.
    auto [percentage, setter] = AddAnimated<PercentageBasedImageColorSetter>(content, root, root);
    setter.SetImage(&image);
    auto& fader = root.AddComponent<UI_Fader>();
    fader.SetPercentageAnimation(&percentage);
    fader.SetSetter(&setter);
    fader.SetFadeIn(content.FadeIn());
    fader.SetFadeOut(content.FadeOut());
    fader.SetDurationCurve(content.FadeCurve());
    return root;
}

namespace {

constexpr int CONFETTI = 36;  // pieces of one burst
constexpr engine::Rgba CONFETTI_COLORS[] = {
    {1, 0.84f, 0.3f, 1}, {0.4f, 0.85f, 0.45f, 1}, {0.35f, 0.65f, 1, 1}, {1, 0.45f, 0.55f, 1}, {0.85f, 0.55f, 1, 1}};

// A burst of confetti thrown up from `anchor` (a point of the screen, 0..1 each way).
UI_Confetti& BuildConfetti(engine::Scene& scene, SceneObject& parent, engine::Vec2 anchor) {
    SceneObject& root = scene.CreateObject("Confetti", &parent);
    // A rectangle of no size: its two anchors are the same point, so the pieces centred in it all
    // start exactly at `anchor`.
    UiRect(root, anchor, anchor, {0, 0});
    std::vector<engine::Image*> pieces;
    for (int i = 0; i < CONFETTI; ++i) {
        SceneObject& piece = scene.CreateObject("Piece", &root);
        UiRect(piece, {0.5f, 0.5f}, {0.5f, 0.5f}, {12, 8});
        // The pieces start out white; the palette is handed to UI_Confetti as a whole below, so a
        // piece has no fixed colour here.
        pieces.push_back(&UiPicture(piece, "White", {1, 1, 1, 1}));
    }
    auto& confetti = root.AddComponent<UI_Confetti>();
    // The list is moved, not copied, so `pieces` must not be used after this.
    confetti.SetPieces(std::move(pieces));
    confetti.SetColors({std::begin(CONFETTI_COLORS), std::end(CONFETTI_COLORS)});
    return confetti;
}

}  // namespace

SceneObject& BuildReport(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Report", parent);
    UiFill(root);
    auto& report = root.AddComponent<UI_Report>();

    // The visible part is a child, so that hiding it leaves the report listening.
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    auto& shade = visuals.AddComponent<engine::Image>();
    shade.Sprite("White");
    shade.Color({0.04f, 0.06f, 0.1f, 0.82f});
    report.SetShade(&shade);
    // What the report says and offers stays in the safe area; the shade covers the whole screen.
    SceneObject& safe = UiSafeRoom(scene, visuals);

    // Held sideways, the title is 64 high around 50 below the top and so covers 18 to 82; the
    // figures, 76 high around 122, cover 84 to 160. Only 2 units lie between them, so a taller
    // title needs the figures moved down.
    SceneObject& title = scene.CreateObject("Title", &safe);
    UiRect(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 70}, ReportRow(35));
    // On a screen held sideways the report stands in two columns: the figures and the buttons on
    // the left, the dragons' grid and the note on the right.
    title.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_LEFT, 1}, {REPORT_LEFT, 1}, {0.5f, 0.5f}, {440, 64}, {0, -50}});
    report.SetTitle(&UiLabel(title, "Level complete!", 48, {1, 0.93f, 0.6f, 1}));
    SceneObject& figures = scene.CreateObject("Figures", &safe);
    UiRect(figures, {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 76}, ReportRow(112));
    figures.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_LEFT, 1}, {REPORT_LEFT, 1}, {0.5f, 0.5f}, {260, 76}, {0, -122}});
    // Has to come before the celebration is wired, which reads this label back through
    // report.Figures().
    report.SetFigures(&UiLabel(figures, "", 28, {1, 1, 1, 1}));
    report.SetLands(content.UnlockedLands());
    // Said plainly, so that a player does not take the reset balances for a fault.
    SceneObject& note = scene.CreateObject("Note", &safe);
    UiRect(note, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 80}, ReportRow(546));
    note.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_RIGHT, 0.5f}, {REPORT_RIGHT, 0.5f}, {0.5f, 0.5f}, {476, 80}, {0, REPORT_NOTE_SIDEWAYS}});
    // The label is not passed to the report, as its words are the same after every level.
    UiLabel(note, "Resources start afresh on the next level.\nYour gems, keys and chests stay yours.", 24,
            {0.85f, 0.9f, 1, 1});

    SceneObject& buttonObject = scene.CreateObject("Continue", &safe);
    UiRect(buttonObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 96}, ReportRow(650));
    // Anchored to the bottom when held sideways, unlike the title and figures above it: 96 high
    // around 150, it covers 102 to 198 from the lower edge.
    buttonObject.AddComponent<engine::LandscapeLayout>().Landscape(
        {{REPORT_LEFT, 0}, {REPORT_LEFT, 0}, {0.5f, 0.5f}, {300, 96}, {0, 150}});
    auto& face = buttonObject.AddComponent<engine::Image>();
    face.Sprite("Button");
    face.Color({0.35f, 0.75f, 0.35f, 1});
    SceneObject& caption = scene.CreateObject("Caption", &buttonObject);
    UiFill(caption);
    UiLabel(caption, "Continue", 40, {1, 1, 1, 1});
    // The setter scales the button's own transform, so the caption, a child of it, shrinks and
    // grows along with the face.
    auto [percentage, scale] = AddAnimated<PercentageBasedTransformScaleSetter>(content, buttonObject, buttonObject);
    scale.SetTransform(&buttonObject.GetTransform());
    auto& response = buttonObject.AddComponent<UI_ButtonTransformScaleAnimationResponse>();
    response.SetPercentage(&percentage);
    response.SetSetter(&scale);
    response.SetCurveDuration(content.Assets().Find<DurationCurve>("ButtonPress"));
    // Pressing and letting go have separate scale settings but share one duration curve.
    response.SetDownSettings(content.Assets().Find<Vector3FromTo>("ButtonDown"));
    response.SetUpSettings(content.Assets().Find<Vector3FromTo>("ButtonUp"));
    auto& button = buttonObject.AddComponent<UI_Button>();
    button.SetAnimation(&response);
    buttonObject.AddComponent<UI_ButtonDownVolumeResponse>().SetAudio(
        content.Template(POP_SOUND).PrototypeComponent<Audio>());

    report.SetVisuals(&visuals);
    report.SetButton(&button);
    report.SetAudio(content.Template(REPORT_SOUND).PrototypeComponent<Audio>());
    // Built inside the safe room, so the grid hides along with the visuals. The report and the
    // celebration get the same holder.
    UI_UnlocksHolder& grid = BuildUnlocksGrid(content, scene, safe);
    report.SetHolder(&grid);

    // The payoff: on the report's root, so it runs while the visuals show and hide.
    auto& celebration = root.AddComponent<UI_ReportCelebration>();
    celebration.SetFigures(report.Figures());
    // The celebration takes the button's object, while the report above takes its UI_Button
    // component.
    celebration.SetButton(&buttonObject);
    celebration.SetHolder(&grid);
    celebration.SetPopSound(content.Template(HATCH_SOUND).PrototypeComponent<Audio>());
    celebration.SetCheerSound(content.Template(FANFARE_SOUND).PrototypeComponent<Audio>());
    // Placed against the visuals and not the safe room, so the shares count over the whole screen:
    // on one 1000 wide the bursts start at 200 and 800, mirrored about the middle.
    celebration.SetConfetti(
        {&BuildConfetti(scene, visuals, {0.2f, 0.3f}), &BuildConfetti(scene, visuals, {0.8f, 0.3f})});
    report.SetCelebration(&celebration);
    // Switched off last, once the parts are wired; the root keeps running, and with it the report
    // and the celebration.
    visuals.SetActive(false);
    return root;
}

void RegisterFlowRecipes(ContentLibrary& content) {
    // Neither builder takes settings of its own, so unlike the exchangers there is one recipe for
    // each and nothing to bind.
    AddRecipe(content, FADER, BuildFader);
    AddRecipe(content, REPORT, BuildReport);
}

}  // namespace Hatchvale::Content
