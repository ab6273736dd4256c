/*
 * Builds the settings panel, the gear button that opens it and the objects behind the developer's
 * keys. The panel comes first, since the button's recipe takes the finished UI_Settings and
 * subscribes its Open, while the panel's own close button is wired to Close. In each switch a
 * change of the engine's Toggle goes to a UI_Toggle, which hands it to the response for sound or
 * vibration. The debug keys are wired the same way: an action raises its event, and the subscriber
 * works on the one GameDebugger.
 */
#include "content/SettingsRecipes.h"

#include <cstdio>
#include <memory>

#include "content/ContentLibrary.h"
#include "content/UiParts.h"
#include "game/core/DeltaTime.h"
#include "engine/core/Time.h"
#include "engine/files/SaveTransfer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UI_VibrationToggleResponse.h"
#include "game/ui/UI_VolumeToggleResponse.h"
#include "game/debug/GameDebugger.h"
#include "game/debug/KeyboardActions.h"
#include "game/debug/KeyboardDirector.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_Settings.h"
#include "game/ui/UI_Toggle.h"

namespace Hatchvale::Content {

using engine::SceneObject;

namespace {

// Shared by the two save file buttons, which sets them apart from the green Close.
constexpr engine::Rgba SAVE_FILE_COLOR{0.32f, 0.52f, 0.8f, 1};

// One switch of the panel: its caption and a box whose check shows it on.
template <class Response>
void BuildSwitch(engine::Scene& scene, SceneObject& parent, const char* name, const char* caption, float y) {
    // The row hangs from the panel's top edge, so `y` is negative and gives the row's middle: at
    // -126 an 80-high row covers 86 to 166 below the top.
    SceneObject& row = scene.CreateObject(name, &parent);
    UiRect(row, {0.5f, 1}, {0.5f, 1}, {340, 80}, {0, y});
    SceneObject& label = scene.CreateObject("Caption", &row);
    // The caption spans the row less 80 units and is moved left by half of that, which frees the
    // right end for the box. In a row 340 wide it covers 0 to 260, and the 72-wide box covers 268
    // to 340.
    UiRect(label, {0, 0}, {1, 1}, {-80, 0}, {-40, 0});
    UiLabel(label, caption, 36, UI_WHITE, engine::TextAlignment::MiddleLeft);
    SceneObject& box = scene.CreateObject("Switch", &row);
    UiRect(box, {1, 0.5f}, {1, 0.5f}, {72, 72}, {-36, 0});
    // The box takes the touches, as it carries the Toggle. The caption and the check mark above it
    // let them through.
    UiPicture(box, "Button", {0.3f, 0.32f, 0.38f, 1}, true);
    SceneObject& check = scene.CreateObject("On", &box);
    UiRect(check, {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48});
    auto& mark = UiPicture(check, "Button", UI_GREEN);
    auto& toggle = box.AddComponent<engine::Toggle>();
    toggle.Checkmark(&mark);
    auto& response = box.AddComponent<Response>();
    response.SetToggle(&toggle);
    auto& forward = box.AddComponent<UI_Toggle>();
    forward.SetToggleResponse(&response);
    // Subscribed last, when the forwarder already has its response, so a change of the toggle
    // finds the whole chain in place.
    toggle.OnValueChanged.Subscribe(&forward, &UI_Toggle::Toggle);
}

}  // namespace

// Puts the UI_Settings on the root and all that can be seen under the "Visuals" child, so that
// switching the child off leaves the component's own object active. The panel's size and its save
// file buttons both depend on what SaveTransfer offers at this moment; a later change of that does
// not alter a panel already built.
UI_Settings& BuildSettingsPanel(ContentLibrary& content, engine::Scene& scene, SceneObject* parent) {
    SceneObject& root = scene.CreateObject("Settings", parent);
    UiFill(root);
    auto& settings = root.AddComponent<UI_Settings>();
    SceneObject& visuals = scene.CreateObject("Visuals", &root);
    UiFill(visuals);
    // The shade covers the whole screen, outside the safe area too, and takes the touches that
    // miss the panel, so they don't reach what lies behind.
    UiPicture(visuals, "White", UI_SHADE, true);
    // Where the platform keeps the save out of the player's reach, two buttons move it as a file.
    const engine::SaveTransfer& transfer = engine::SaveTransfer::Main();
    SceneObject& panel = scene.CreateObject("Panel", &UiSafeRoom(scene, visuals));
    // As tall as its rows: the two switches, the save file's buttons where they are offered.
    const engine::Vec2 size{380, transfer.Offered() ? 556.0f : 368.0f};
    // The heights follow from the rows. With the file buttons the last one ends 442 below the top,
    // and Close begins 96 above the bottom, at 460 of 556. Without them the last switch ends at
    // 256 and Close begins at 272 of 368. A row added or moved needs both numbers changed.
    UiRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    UiPicture(panel, "PriceTag", UI_PANEL, true);
    // The least and the most are the same, so the content can't change the size; what the fit adds
    // is keeping the panel inside its parent less the margin.
    UiFitPanel(panel, size, size, size);
    SceneObject& title = scene.CreateObject("Title", &panel);
    UiRect(title, {0.5f, 1}, {0.5f, 1}, {340, 64}, {0, -46});
    UiLabel(title, "Settings", 46, UI_GOLD);
    BuildSwitch<UI_VolumeToggleResponse>(scene, panel, "Sound", "Sound", -126);
    BuildSwitch<UI_VibrationToggleResponse>(scene, panel, "Vibration", "Vibration", -216);
    // Needed because the game is paused while these buttons are used: on the game's clock their
    // press animation would stand still. UiButton takes a null clock as the game's clock.
    const DeltaTime* realTime = content.Assets().Find<DeltaTime>("UnscaledDeltaTime");
    if (transfer.Offered()) {
        UiButton(content, scene, panel, "SaveToFile", {0.5f, 1}, {340, 84}, {0, -306}, "Button", SAVE_FILE_COLOR,
                 "Save to a file", realTime)
            .OnPressed.Subscribe([] { engine::SaveTransfer::Main().saveToFile(); });
        UiButton(content, scene, panel, "OpenSaveFile", {0.5f, 1}, {340, 84}, {0, -400}, "Button", SAVE_FILE_COLOR,
                 "Open a save file", realTime)
            .OnPressed.Subscribe([] { engine::SaveTransfer::Main().openFile(); });
    }
    // The game is paused while the panel is open: its close button runs on real time.
    UI_Button& close = UiButton(content, scene, panel, "Close", {0.5f, 0}, {300, 80}, {0, 56}, "Button", UI_GREEN,
                                "Close", content.Assets().Find<DeltaTime>("UnscaledDeltaTime"));
    // The button stands under the root that holds `settings`, so the two belong to the same tree
    // of objects.
    close.OnPressed.Subscribe(&settings, &UI_Settings::Close);
    settings.SetVisuals(&visuals);
    return settings;
}

// The panel must exist before the button, as the press is subscribed to it directly. The gear
// hangs from the top right corner, 4 units in from the right edge. Its empty caption makes no
// label, and its null clock means the game's clock, which suits a button pressed while the game
// runs.
SceneObject& BuildSettingsButton(ContentLibrary& content, engine::Scene& scene, SceneObject* parent,
                                 UI_Settings& settings) {
    SceneObject& root = scene.CreateObject("SettingsButton", parent);
    UiFill(root);
    UI_Button& button =
        UiButton(content, scene, root, "Gear", {1, 1}, {80, 80}, {-44, -350}, "Gear", UI_WHITE, "", nullptr);
    button.OnPressed.Subscribe(&settings, &UI_Settings::Open);
    return root;
}

// Makes two objects under `services`, one for the debugger and one for the keys, and returns the
// debugger's. The debugger is built first because the handlers of F7 and F8 refer to it, so it has
// to live as long as they can be called.
SceneObject& BuildDebugKeys(ContentLibrary&, engine::Scene& scene, SceneObject* services, SceneObject* screen,
                            UI_Settings& /*settings*/) {
    SceneObject& root = scene.CreateObject("GameDebugger", services);
    auto& debugger = root.AddComponent<GameDebugger>();
    SceneObject& label = scene.CreateObject("DebugText", screen);
    UiRect(label, {0, 1}, {1, 1}, {0, 40}, {0, -20});
    auto& text = UiLabel(label, "", 20, UI_WHITE, engine::TextAlignment::MiddleLeft);
    label.SetActive(false);  // the window prints it on its overlay instead
    debugger.SetText(&text);

    // The developer's keys sit on an object of their own that stays switched off unless the
    // debugger is told to let them work.
    SceneObject& keys = scene.CreateObject("Keyboard", services);
    auto& faster = keys.AddComponent<KeyboardIncreaseTimeScaleActions>();
    // Each action is handed over to its group, which owns it from then on.
    faster.Add(std::make_unique<KeyboardIncreaseTimeScaleAction>(engine::Key::F5, DEBUG_TIME_STEP));
    auto& slower = keys.AddComponent<KeyboardDecreaseTimeScaleActions>();
    slower.Add(std::make_unique<KeyboardDecreaseTimeScaleAction>(engine::Key::F6, DEBUG_TIME_STEP));
    auto& events = keys.AddComponent<KeyboardEventActions>();
    // Add returns the action it has taken over, so its event can still be subscribed after the
    // pointer has been moved away.
    auto& print = events.Add(std::make_unique<KeyboardEventAction>(engine::Key::F7));
    // F7 works as a switch. The line is written when printing goes on and not while it stays on,
    // so it shows the values of that moment; pressing twice more brings them up to date.
    print.Event.Subscribe([&debugger] {
        if (debugger.Printing()) {
            debugger.Printing(false);
            return;
        }
        // A line longer than 127 characters is cut short by snprintf, which still ends it
        // properly.
        char line[128];
        std::snprintf(line, sizeof line, "debugger: time scale %.1f, renderers off %d of %d", engine::Time::TimeScale(),
                      debugger.Removed(), debugger.Collected());
        if (engine::Text* shown = debugger.Text()) shown->Value(line);
        debugger.Printing(true);
    });
    events.Add(std::make_unique<KeyboardEventAction>(engine::Key::F8))
        .Event.Subscribe(&debugger, &GameDebugger::RemoveMaterials);
    // A director is given one group, so the three groups need three directors on the same object.
    keys.AddComponent<KeyboardDirector>().SetActions(&faster);
    keys.AddComponent<KeyboardDirector>().SetActions(&slower);
    keys.AddComponent<KeyboardDirector>().SetActions(&events);
    debugger.SetKeys(&keys);
    return root;
}

}  // namespace Hatchvale::Content
