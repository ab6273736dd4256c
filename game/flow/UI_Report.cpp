/*
 * Runs the end-of-level screen from the ReportState's events: its beginning calls Show, which
 * reveals the visuals, writes the texts, folds the HUD away and starts the shade, sound and
 * celebration. The button calls Continue, which passes the request to the state, and the state's
 * end calls Hide, which brings the HUD back. Awake looks up the states that the subscriptions and
 * the play time rely on.
 */
#include "game/flow/UI_Report.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Audio.h"
#include "game/core/Debugger.h"
#include "game/core/MonoServices.h"
#include "game/economy/IResource.h"
#include "game/economy/Resources.h"
#include "game/flow/InGameStateManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/PlayingState.h"
#include "game/flow/ReportState.h"
#include "game/flow/UI_ReportCelebration.h"
#include "game/ui/UI_Button.h"
#include "game/ui/UI_UnlocksHolder.h"

namespace Hatchvale {

void UI_Report::Awake() {
    if (InGameStateManager* manager = MonoServices::Get<InGameStateManager>()) {
        _state = manager->State<ReportState>();
        _playing = manager->State<PlayingState>();
    }
    if (!_state) Debugger::Logger<WarningLogger>().Log("UI_Report Found No ReportState. Must Fix.", &Object());
    // The grid is filled once here; Show only lays it out again.
    if (_holder) {
        _holder->Clear();
        _holder->Add();
    }
}

void UI_Report::OnEnable() {
    if (_state) {
        _state->OnBegin.Subscribe(this, &UI_Report::Show);
        _state->OnEnd.Subscribe(this, &UI_Report::Hide);
    }
    if (_button) _button->OnPressed.Subscribe(this, &UI_Report::Continue);
}

// Mirrors OnEnable, so that enabling the object again doesn't subscribe twice.
void UI_Report::OnDisable() {
    if (_state) {
        _state->OnBegin.Unsubscribe(this, &UI_Report::Show);
        _state->OnEnd.Unsubscribe(this, &UI_Report::Hide);
    }
    if (_button) _button->OnPressed.Unsubscribe(this, &UI_Report::Continue);
}

// Read as the report begins: the level number has moved on to the next level, and the balances
// are still this level's (the wipe comes after).
void UI_Report::Describe() {
    if (_title) {
        const LevelManager* levels = MonoServices::Get<LevelManager>();
        // A level number of 4 gives "Level 3 complete!". The fallback is one past FIRST, so that
        // taking one off names the first level.
        const int next = levels && levels->LevelNumber() ? levels->LevelNumber()->Current() : LevelManager::FIRST + 1;
        _title->Value("Level " + std::to_string(std::max(LevelManager::FIRST, next - 1)) + " complete!");
    }
    if (_figures || _celebration) {
        const Resources* resources = MonoServices::Get<Resources>();
        const IResource* lands = resources && _lands ? resources->Get(_lands) : nullptr;
        // The fraction of a second is dropped, and the text and the celebration get the same whole
        // number.
        const int seconds = _playing ? static_cast<int>(_playing->PlayTime().Seconds()) : 0;
        const int opened = lands ? lands->Balance() : 0;
        if (_figures) _figures->Value(FiguresText(opened, seconds));
        if (_celebration) _celebration->Begin(opened, seconds);
    }
}

// Minutes are not carried into hours: 3725 seconds read as 62:05.
std::string UI_Report::FiguresText(int lands, int seconds) {
    const std::string ss = std::to_string(seconds % 60);
    return "Lands opened: " + std::to_string(lands) + "\nTime: " + std::to_string(seconds / 60) + ":" +
           (ss.size() < 2 ? "0" : "") + ss;
}

void UI_Report::Show() {
    ShowVisuals(true);
    Describe();
    ShowHud(false);
    if (_shade) StartRoutine(DarkenShade());
    // _audio is a template, so the sound is played on a copy taken from it, and skipped if there
    // is none.
    if (_audio)
        if (Audio* sound = _audio->Get<Audio>(PoolCopy::Active)) sound->Play();
    if (_holder) {
        // The window may have changed shape since the grid was built.
        _holder->FlexGridLayout();
        // The celebration pops the level's kinds in turn; without one they pop together.
        if (!_celebration) _holder->UnlockAnimation();
    }
}

// The HUD stays folded here; it returns in Hide, once the state ends.
void UI_Report::Continue() {
    if (_state) _state->Continue();
    ShowVisuals(false);
}

bool UI_Report::Showing() const { return _visuals && _visuals->ActiveInHierarchy(); }

void UI_Report::ShowVisuals(bool show) {
    if (_visuals) _visuals->SetActive(show);
}

engine::Routine UI_Report::DarkenShade() {
    engine::Rgba color = _shade->Color();
    // Read only once, since later the image may hold an opacity left by a fade. With 0.8 stored,
    // 0.3 of the 0.6 seconds gives 0.4.
    if (_shadeAlpha < 0) _shadeAlpha = color.a;
    for (float t = 0; t < SHADE_IN; t += engine::Time::DeltaTime()) {
        color.a = _shadeAlpha * t / SHADE_IN;
        _shade->Color(color);
        co_await engine::Wait::Frame();
    }
    // The loop ends without drawing its last step, so the full opacity is set here.
    color.a = _shadeAlpha;
    _shade->Color(color);
}

// Folded away rather than deactivated: the HUD's lists keep following the balances that the wipe
// resets behind the report.
void UI_Report::ShowHud(bool show) {
    // Parts return at scale one whatever they had before, so a part given to the HUD list should
    // have that scale. SetHud and AddHud keep null parts out.
    for (engine::SceneObject* part : _hud)
        part->GetTransform().LocalScale(show ? engine::Vec3::One() : engine::Vec3::Zero());
}

// Hides the visuals too, for a report that ends without its button being pressed.
void UI_Report::Hide() {
    if (_celebration) _celebration->Stop();
    ShowVisuals(false);
    ShowHud(true);
}

}  // namespace Hatchvale
