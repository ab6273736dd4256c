/*
 * Begin locks the cells of newly unlocked dragons and queues them in _waiting, then starts the
 * routine that counts the figures up, pops the queue, cheers and brings the button back. Finish,
 * called by a tap through Update or from outside, stops that routine and does what is left in one
 * go. Both work from _waiting and _cheered, so no queued cell pops twice.
 */
#include "game/flow/UI_ReportCelebration.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/animation/UI_Confetti.h"
#include "game/audio/Audio.h"
#include "game/dragons/Dragon.h"
#include "game/flow/UI_Report.h"
#include "game/player/Device.h"
#include "game/ui/UI_Unlock.h"
#include "game/ui/UI_UnlocksHolder.h"

namespace Hatchvale {

namespace {
// Plays a copy taken from the sound's pool rather than the sound itself; a missing sound or copy
// is passed over.
void PlayOnce(Audio* sound) {
    if (sound)
        if (Audio* copy = sound->Get<Audio>(PoolCopy::Active)) copy->Play();
}
}  // namespace

void UI_ReportCelebration::Begin(int lands, int seconds) {
    // A run still going is stopped first, or two routines would drain the same queue.
    if (_running) StopRoutine(_routine);
    _lands = lands;
    _seconds = seconds;
    _cheered = false;
    _waiting.clear();
    if (_holder)
        for (UI_Unlock* cell : _holder->Cells())
            if (cell->Dragon() && cell->Dragon()->UnlockedThisLevel()) {
                // Locked until its turn comes.
                cell->Lock();
                _waiting.push_back(cell);
            }
    if (_button) _button->SetActive(false);
    ShowFigures(0);
    _running = true;
    _routine = StartRoutine(Play());
}

void UI_ReportCelebration::ShowFigures(float share) {
    if (!_figures) return;
    // Rounds to the nearest whole: 7 lands at share 0.5 make 3.5, shown as 4.
    const auto part = [share](int whole) { return static_cast<int>(std::lround(static_cast<float>(whole) * share)); };
    _figures->Value(UI_Report::FiguresText(part(_lands), part(_seconds)));
}

void UI_ReportCelebration::Pop(UI_Unlock& cell) {
    cell.UnlockAnimation();
    PlayOnce(_pop);
}

void UI_ReportCelebration::Cheer() {
    // A tap in the wait after the cheer still reaches Finish, which calls this again; the flag
    // keeps it to one burst.
    if (_cheered) return;
    _cheered = true;
    for (UI_Confetti* confetti : _confetti) confetti->Burst();
    PlayOnce(_cheer);
}

engine::Routine UI_ReportCelebration::Play() {
    for (float t = 0; t < COUNT_SECONDS; t += engine::Time::DeltaTime()) {
        ShowFigures(t / COUNT_SECONDS);
        co_await engine::Wait::Frame();
    }
    // The loop ends with its last share still below 1, so the full figures need this call.
    ShowFigures(1);
    while (!_waiting.empty()) {
        UI_Unlock* cell = _waiting.front();
        // Taken off before the wait, so a Finish during the gap pops only the cells still locked.
        _waiting.erase(_waiting.begin());
        Pop(*cell);
        co_await engine::Wait::Seconds(POP_GAP);
    }
    Cheer();
    co_await engine::Wait::Seconds(CHEER_SECONDS);
    _running = false;
    if (_button) _button->SetActive(true);
}

void UI_ReportCelebration::Finish() {
    if (!_running) return;
    StopRoutine(_routine);
    _running = false;
    ShowFigures(1);
    for (UI_Unlock* cell : _waiting) Pop(*cell);
    _waiting.clear();
    Cheer();
    if (_button) _button->SetActive(true);
}

void UI_ReportCelebration::Update() {
    if (_running && Device::Pointer().Tapped()) Finish();
}

void UI_ReportCelebration::Stop() {
    if (_running) StopRoutine(_routine);
    _running = false;
    _waiting.clear();
    if (_button) _button->SetActive(true);
}

}  // namespace Hatchvale
