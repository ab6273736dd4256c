#pragma once
// The payoff of a finished level, played over the report: the figures count up, each dragon kind
// first unlocked during the level pops into the grid in turn with its sound, then the screen
// cheers (confetti and a fanfare) and the continue button appears. A touch anywhere skips
// to the end: the figures stand, the remaining kinds pop at once, and the button is there.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class Audio;
class UI_Confetti;
class UI_Unlock;
class UI_UnlocksHolder;

class UI_ReportCelebration : public engine::Component {
public:
    static constexpr float COUNT_SECONDS = 1.0f;  // the figures' count-up
    static constexpr float POP_GAP = 0.4f;        // between two kinds popping into the grid
    static constexpr float CHEER_SECONDS = 0.8f;  // the confetti, before the button

    // Authored, each optional.
    void SetFigures(engine::Text* figures) { _figures = figures; }
    void SetButton(engine::SceneObject* button) { _button = button; }
    void SetHolder(UI_UnlocksHolder* holder) { _holder = holder; }
    void SetPopSound(Audio* pop) { _pop = pop; }
    void SetCheerSound(Audio* cheer) { _cheer = cheer; }
    void SetConfetti(std::vector<UI_Confetti*> confetti) { _confetti = std::move(confetti); }

    // Plays the celebration for a level that opened `lands` lands in `seconds` of play.
    void Begin(int lands, int seconds);
    // Ends it at once, as a touch does.
    void Finish();
    // Drops it without its end (the report went away): no confetti, no sound.
    void Stop();
    bool Running() const { return _running; }

    void Update() override;

private:
    engine::Routine Play();
    void ShowFigures(float share);
    void Pop(UI_Unlock& cell);
    void Cheer();

    engine::Text* _figures = nullptr;
    engine::SceneObject* _button = nullptr;
    UI_UnlocksHolder* _holder = nullptr;
    Audio* _pop = nullptr;
    Audio* _cheer = nullptr;
    std::vector<UI_Confetti*> _confetti;
    std::vector<UI_Unlock*> _waiting;  // kinds of this level still to pop, in grid order
    engine::RoutineHandle _routine;
    int _lands = 0;
    int _seconds = 0;
    bool _running = false;
    bool _cheered = false;
};

}  // namespace Hatchvale
