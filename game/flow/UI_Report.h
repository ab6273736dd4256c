#pragma once
// The screen shown at the end of a level. It appears when the report begins, plays its sound, and
// its continue button sends the player on to the next level. It says which level was finished,
// how many lands were opened and how long the level was played (over every start), and
// hides the HUD while it shows: the balances behind it are already the next level's.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Hatchvale {

class Audio;
class PlayingState;
class ReportState;
class ResourceType;
class UI_Button;
class UI_ReportCelebration;
class UI_UnlocksHolder;

class UI_Report : public engine::Component {
public:
    // Authored. `visuals` is the part that is shown and hidden: a child of this object, so that
    // hiding it leaves the report listening. `audio` is the template of the report's sound.
    void SetVisuals(engine::SceneObject* visuals) { _visuals = visuals; }
    void SetButton(UI_Button* button) { _button = button; }
    void SetAudio(Audio* audio) { _audio = audio; }
    // The grid of every dragon kind, built once; each showing animates this level's unlocks.
    void SetHolder(UI_UnlocksHolder* holder) { _holder = holder; }
    UI_UnlocksHolder* Holder() const { return _holder; }
    // Authored, each optional: the title ("Level 3 complete!"), the line of figures, what the
    // screen hides while it shows, and the kind that counts opened lands.
    void SetTitle(engine::Text* title) { _title = title; }
    void SetFigures(engine::Text* figures) { _figures = figures; }
    engine::Text* Figures() const { return _figures; }
    void SetHud(engine::SceneObject* hud) { _hud.assign(hud ? 1 : 0, hud); }
    // Another part of the HUD folded away with it (the buttons over the map).
    void AddHud(engine::SceneObject* part) {
        if (part) _hud.push_back(part);
    }
    void SetLands(const ResourceType* lands) { _lands = lands; }
    // The shade behind the report: it darkens over SHADE_IN seconds, so the way into the portal
    // shows behind it.
    void SetShade(engine::Image* shade) { _shade = shade; }
    static constexpr float SHADE_IN = 0.6f;

    bool Showing() const;
    // The figures' line: "Lands opened: 5\nTime: 1:05".
    static std::string FiguresText(int lands, int seconds);
    // Optional: plays the level's payoff over the report, the continue button last.
    void SetCelebration(UI_ReportCelebration* celebration) { _celebration = celebration; }
    UI_ReportCelebration* Celebration() const { return _celebration; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Continue();
    void Hide();
    void ShowVisuals(bool show);
    void ShowHud(bool show);
    void Describe();
    engine::Routine DarkenShade();

    engine::SceneObject* _visuals = nullptr;
    UI_Button* _button = nullptr;
    Audio* _audio = nullptr;
    UI_UnlocksHolder* _holder = nullptr;
    ReportState* _state = nullptr;
    PlayingState* _playing = nullptr;
    engine::Text* _title = nullptr;
    engine::Text* _figures = nullptr;
    std::vector<engine::SceneObject*> _hud;
    const ResourceType* _lands = nullptr;
    engine::Image* _shade = nullptr;
    UI_ReportCelebration* _celebration = nullptr;
    float _shadeAlpha = -1;  // the shade's authored opacity, read at the first showing
};

}  // namespace Hatchvale
